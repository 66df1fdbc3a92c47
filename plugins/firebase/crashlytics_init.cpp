/*
 * Takes Firebase from a dependency check on the first frame to a running state in one chain: the
 * check's answer opens the default app, hooks up the listeners, sets the shared Initialized flag
 * and starts the config fetch. OnFrame polls that flag together with the stored player id, since
 * either may come first. When the check fails, the chain ends there and the flag is not set.
 */
#include "plugins/firebase/crashlytics_init.h"

#include "analytics/events/bi_manager.h"
#include "analytics/remote/changeable_config.h"
#include "analytics/remote/firebase_state.h"
#include "framework/core/debug_util.h"
#include "framework/events/event_manager.h"
#include "framework/events/sdk_events.h"
#include "platform/services/firebase_sdk.h"
#include "platform/text/url.h"
#include "plugins/core/player_id.h"
#include "plugins/device/deep_link_plugin.h"

namespace brisko::Adaptix {
namespace {

void OnToken(const std::string& token) {
    EventManager::Instance().Trigger<FirebaseInstanceIdReceived>().Data(token).Trigger();
    BIManager::Instance().SendCommonGameEvent(pb::BiEventCommon::COMMON_GAME_EVENT_TYPE_FIREBASE_ID_UPDATED,
                                              {token});
    // Without a common storage the token still goes out as an event and to analytics, but is not
    // kept here.
    if (auto* common = StorageManager::Instance().FindStorage<StorageCommon>())
        common->FirebaseInstanceId.Set(token);
}

void OnMessage(const Json& message) {
    DebugUtil::Log("Firebase Received a new message: {}", JsonText(message));
}

// Goes by the characters alone: a colon decides for IPv6 first, and after that one character other
// than a digit or a dot is enough for Dns.
const char* HostType(const std::string& host) {
    if (host.empty()) return "Unknown";
    if (host.find(':') != host.npos) return "IPv6";
    return host.find_first_not_of("0123456789.") == host.npos ? "IPv4" : "Dns";
}

void OnDynamicLink(const std::string& link) {
    // A link that does not parse becomes a default Url, and the event below is raised all the
    // same.
    const Url url = Url::Parse(link).value_or(Url());
    DebugUtil::Log("Received dynamic link {0}", link);
    DebugUtil::Log("Received dynamic link Host {0}", url.host);
    DebugUtil::Log("Received dynamic link HostType {0}", HostType(url.host));
    DebugUtil::Log("Received dynamic link Query {0}", url.query);
    RaiseDeepLinkEvent(url.query);
}

}  // namespace

void CrashlyticsInit::OnFirstFrame() {
    FirebaseSdk::Current().CheckDependencies(
        Guard([this](const std::string& status) { OnDependenciesChecked(status); }));
}

void CrashlyticsInit::OnDependenciesChecked(const std::string& status) {
    DebugUtil::Log("Firebase CheckAndFixDependenciesAsync() : {}", status);
    if (status != FirebaseSdk::kAvailable) {
        DebugUtil::Log("Firebase Plugin.Initialized5");
        return DebugUtil::LogError("Could not resolve all Firebase dependencies: {0}", status);
    }
    FirebaseSdk& sdk = FirebaseSdk::Current();
    sdk.OpenDefaultApp();
    DebugUtil::Log("Firebase Init Messaging");
    sdk.tokenReceived.Add(OnToken);
    sdk.messageReceived.Add(OnMessage);
    DebugUtil::Log("Firebase DynamicLinks Initialize ");
    sdk.dynamicLinkReceived.Add(OnDynamicLink);
    DebugUtil::Log("Firebase Plugin.Initialized2");
    // Set after the app is open and the listeners are on, since OnFrame and
    // FirebasePlugin::TrackEvent start to call the SDK once they see it.
    FirebaseState::Instance().Initialized = true;
    DebugUtil::Log("Firebase Plugin.Initialized4");
    ChangeableConfig::Instance().FetchDataAsync(false);
}

void CrashlyticsInit::OnFrame() {
    // Tries again on later frames until both the flag and the id are there, then names the player
    // once.
    if (userIdSet_ || !FirebaseState::Instance().Initialized) return;
    const auto playerId = StoredPlayerId();
    if (!playerId) return;
    userIdSet_ = true;
    FirebaseSdk::Current().SetAnalyticsUserId(*playerId);
    FirebaseSdk::Current().SetCrashUserId(*playerId);
}

}  // namespace brisko::Adaptix
