// The bridge's commands for ads, analytics and crash reports.
#include "analytics/events/bi_manager.h"
#include "analytics/events/tn_bi.h"
#include "analytics/hub/adconfig_config_manager.h"
#include "analytics/ports.h"
#include "analytics/remote/ad_logic_model.h"
#include "analytics/remote/firebase_state.h"
#include "framework/core/debug_util.h"
#include "framework/util/utils.h"
#include "gamehost/bridge/corvane_bridge.h"
#include "gamehost/ports.h"
#include "plugins/ads/ads_manager.h"
#include "plugins/sdk.h"
#include "session/storage/storage_brisko.h"
#include "session/storage/storage_manager.h"

namespace brisko::CorvaneBridge {
namespace {

// Null while the plug-in layer has none, and then the ad commands stay silent.
Adaptix::AdsManager* Ads() { return Adaptix::SDK::GetInstance().m_AdsManager; }

// With no status port plugged the player counts as not being a VIP, so ads are not held back.
bool IsVip() {
    const auto* status = Port<IVipStatus>::Get();
    return status && status->IsVip();
}

// Ends both kinds of ad: it replies to the page, then sends the analytics event. The result comes
// last so that playReward can leave it to the ads manager, while playInterstitial binds true
// itself.
void OnAdEnded(const BridgeMessage& message, const char* kind, bool result) {
    Reply(message, {{"result", result}, {"placement", WriteJson(message.Arg("placement"))}});
    TnBI::Instance().SendBriskoGameEvent(pb::BiEventBrisko::GAME_EVENT_WATCH_AD, false, "1", message.Scheme,
                                         kind);
}

template <class Row>
const std::vector<Row>& AdTable() {
    return adconfigConfigManager::Instance().GetConfig<Row>();
}

}  // namespace

void getAdConfig(const BridgeMessage& message) {
    const std::string& config = AdLogicModel::Instance().ADRemoteConfigOriginJson();
    // The config goes out as the text it was received in, so the page has to parse it.
    if (config.empty())
        ReplyResult(message, false);
    else
        Reply(message, {{"result", true}, {"config", config}});
}

void getAdUserGroup(const BridgeMessage& message) {
    // Turns a table into JSON text, which the page finds as a string inside the reply and has to
    // parse a second time.
    const auto text = [](const auto& rows) { return JsonText(WriteJson(rows)); };
    const auto& common = AdTable<adconfig::Common>();
    // front() on an empty table would be undefined behaviour. Without a common row the page gets
    // no reply at all; with one, just the first row is sent, while the other tables go whole.
    if (common.empty()) return;
    Reply(message, {{"common", text(common.front())},
                    {"bonus", text(AdTable<adconfig::Bonus>())},
                    {"reward", text(AdTable<adconfig::ConfigRewardAd>())},
                    {"interstitial", text(AdTable<adconfig::ConfigInterstitialAd>())}});
}

void isRewardReady(const BridgeMessage& message) {
    if (auto* ads = Ads()) ReplyResult(message, ads->IsRewardReady());
}

void playReward(const BridgeMessage& message) {
    // The message and the kind are copied into the callback, which outlives this call. A missing
    // placement is passed as empty text.
    if (auto* ads = Ads())
        ads->PlayReward(std::bind_front(OnAdEnded, message, "RV"), message.Arg("placement").value_or(""));
}

void isInterstitialReady(const BridgeMessage& message) {
    const int64_t firstLogin = StorageManager::Instance().GetStorage<StorageBrisko>().AdDailyFirstLoginTime();
    const int64_t now = Utils::GetTimeStamp();
    // True while the first login of the day lies less than IntervalTime from now on either side.
    // At exactly IntervalTime after it the first comparison fails and interstitials are possible
    // again. The second comparison keeps a login time far ahead of the clock from blocking them.
    const bool justLoggedIn = firstLogin > now - IntervalTime && firstLogin < now + IntervalTime;
    // Comes before the look for an ads manager, so these players get their false even when there
    // is none; the others then get no reply.
    if (justLoggedIn || IsVip())
        ReplyResult(message, false);
    else if (auto* ads = Ads())
        ReplyResult(message, ads->IsInterstitialReady());
}

void playInterstitial(const BridgeMessage& message) {
    // A VIP's request ends here without a reply or an analytics event.
    if (auto* ads = Ads(); ads && !IsVip())
        ads->PlayInterstitial(std::bind_front(OnAdEnded, message, "Interstitial", true),
                              message.Arg("placement").value_or(""));
}

void sendEvent(const BridgeMessage& message) {
    const std::string type = message.Arg("type").value_or("");
    std::string event = message.Arg("bi").value_or("");
    if (type.empty() || event.empty())
        return DebugUtil::LogError("[CorvaneBridge] CorvaneBridge:sendEvent Error");

    // This type has its event wrapped under its own name: {"a":1} becomes
    // {"commonMonetizationAdEvent":{"a":1}}. The other accepted types are sent on as the page
    // wrote them. Text that is no object ends the command without a log entry.
    if (type == "commonMonetizationAdEvent") {
        const auto inner = ParseJson(event);
        if (!inner || !inner->is_object()) return;
        event = JsonText(Json{{type, *inner}});
    } else if (type != "gameEvent" && type != "itemChange" && type != "levelInfo" && type != "opsEvent") {
        return DebugUtil::LogError("[CorvaneBridge] CorvaneBridge:sendEvent Error.no type match.");
    }
    BIManager::Instance().SendEvent(TnBI::kPayloadType, std::move(event), message.Scheme);
}

void uploadCrashlytics(const BridgeMessage& message) {
    const auto text = message.Arg("msg");
    auto* tracker = Port<IFirebaseTracker>::Get();
    // A report that comes before Firebase is initialized is dropped, not kept for later.
    if (text && tracker && FirebaseState::Instance().Initialized) tracker->LogException("Exception", *text);
}

}  // namespace brisko::CorvaneBridge
