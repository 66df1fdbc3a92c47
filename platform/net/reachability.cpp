/*
 * Answers from the first source that has something to say: an override, a loopback backend, then
 * Qt's network information. The override and the record of loading belong to the current engine,
 * so a new engine starts afresh.
 */
#include "platform/net/reachability.h"

#include <QNetworkInformation>

#include "platform/engine/engine.h"
#include "platform/text/url.h"

namespace brisko {
namespace {

struct ReachabilitySource {
    std::optional<NetworkReachability> overridden;
    bool backendSought = false;
};

NetworkReachability FromSystem() {
    // The instance is null when no backend was loaded, and the answer then falls through to the
    // last line. Disconnected is tested first, so it outweighs a cellular medium.
    const QNetworkInformation* network = QNetworkInformation::instance();
    if (network && network->reachability() == QNetworkInformation::Reachability::Disconnected)
        return NetworkReachability::NotReachable;
    if (network && network->transportMedium() == QNetworkInformation::TransportMedium::Cellular)
        return NetworkReachability::ReachableViaCarrierDataNetwork;
    return NetworkReachability::ReachableViaLocalAreaNetwork;
}

}  // namespace

NetworkReachability Reachability::Current(std::string_view backendUrl) {
    auto& source = Engine::Current().Slot<ReachabilitySource>();
    if (source.overridden) return *source.overridden;
    if (const auto url = Url::Parse(backendUrl); url && url->IsLoopback())
        return NetworkReachability::ReachableViaLocalAreaNetwork;
    // Tried once per engine, even if loading fails, and before the instance is read.
    if (!std::exchange(source.backendSought, true))
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    return FromSystem();
}

void Reachability::Override(std::optional<NetworkReachability> reachability) {
    Engine::Current().Slot<ReachabilitySource>().overridden = reachability;
}

}  // namespace brisko
