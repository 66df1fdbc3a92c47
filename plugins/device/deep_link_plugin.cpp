/*
 * Listens for the platform's deep links and hands those with a query to the event bus, then the
 * preferences, then analytics. The event carries the parsed pairs, while the other two get the raw
 * text. RaiseDeepLinkEvent can also be called on its own, as the Firebase listener does, and then
 * only the bus hears of the link.
 */
#include "plugins/device/deep_link_plugin.h"

#include "analytics/events/bi_manager.h"
#include "framework/core/debug_util.h"
#include "framework/events/event_manager.h"
#include "framework/events/sdk_events.h"
#include "framework/util/utils.h"
#include "platform/services/device_services.h"
#include "platform/storage/preferences.h"
#include "platform/text/url.h"

namespace brisko::Adaptix {
namespace {

void OnLinkActivated(const DeepLinkService::Link& link) {
    DebugUtil::Log("DeepLink New RawQueryString: {}", link.rawQuery);
    DebugUtil::Log("DeepLink New QueryString: {}", BuildQuery(link.query));
    DebugUtil::Log("DeepLink New Uri: {}", link.uri);
    // A link without a query is only logged, so the preference keeps the query of an earlier link.
    if (link.rawQuery.empty()) return;
    RaiseDeepLinkEvent(link.rawQuery);
    Prefs().SetString(DeepLinkPlugin::kRawQueryKey, link.rawQuery);
    BIManager::Instance().SendCommonGameEvent(pb::BiEventCommon::COMMON_GAME_EVENT_TYPE_DEEP_LINK,
                                              {link.uri, link.rawQuery});
}

}  // namespace

void DeepLinkPlugin::Init() { DeepLinkService::Current().Listen(OnLinkActivated); }

void RaiseDeepLinkEvent(std::string_view rawQuery) {
    // The parser drops everything up to a first "?", and a value may hold one.
    const auto values = Utils::ParseQueryString(fmt::format("?{}", rawQuery));
    EventManager::Instance().Trigger<DeepLinkEvent>().Data({values.begin(), values.end()}).Trigger();
}

}  // namespace brisko::Adaptix
