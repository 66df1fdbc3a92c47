/*
 * Parses links and hands them to the listeners through Later.
 */
#include "platform/services/device_stand_ins.h"

#include "platform/text/url.h"

namespace brisko {

void DeepLinkStandIn::Open(const std::string& uri) {
    Link link{.uri = uri};
    if (const auto url = Url::Parse(uri)) link.rawQuery = url->query;
    link.query = ParseQuery(link.rawQuery);
    Later([this, link] { activated_(link); });
}

void DeepLinkStandIn::Listen(std::function<void(const Link&)> onActivated) {
    Record("Listen");
    const std::string& launchUrl = Engine::Current().Options().launchUrl;
    // Checked before the listener is added, so only a first listener triggers the launch link;
    // Later delays the signal until that listener is in place.
    if (activated_.Empty() && !launchUrl.empty()) Open(launchUrl);
    activated_.Add(std::move(onActivated));
}

}  // namespace brisko
