/*
 * Brings up the third-party services in a fixed order and holds what the rest of the program uses
 * of them. The configuration is loaded first, since it decides which wrappers start. Most steps
 * run inside Attempt, so one that throws is logged and the next still runs. The file also forwards
 * logged exceptions to the analytics and passes a disposal on to the services that exist.
 */
#include "plugins/sdk.h"

#include "analytics/events/bi_manager.h"
#include "framework/core/debug_util.h"
#include "framework/device/device_helper.h"
#include "platform/net/http_client.h"
#include "plugins/ads/ads_event_dispatcher.h"
#include "plugins/ads/ads_manager.h"
#include "plugins/attribution/adjust_plugin.h"
#include "plugins/config/plugins_info_manager.h"
#include "plugins/core/constants.h"
#include "plugins/core/provider_groups.h"
#include "plugins/device/apt_plugin.h"
#include "plugins/device/deep_link_plugin.h"
#include "plugins/firebase/firebase_plugin.h"
#include "plugins/login/facebook_sdk_plugin.h"
#include "session/native/corvane_native_bridge.h"
#include "session/social/banner.h"
#include "session/social/user_login_dispatcher.h"

namespace brisko::Adaptix {
namespace {

// The second handler takes whatever is thrown that does not derive from std::exception, so nothing
// thrown by the step gets past this function unlogged.
void Attempt(std::string_view failurePrefix, const Action& step) {
    try {
        step();
    } catch (const std::exception& error) {
        DebugUtil::LogError("{}{}", failurePrefix, error.what());
    } catch (...) {
        DebugUtil::LogError("{}an error of no known kind", failurePrefix);
    }
}

void StartIfConfigured(const char* key, std::string_view name, const Action& start) {
    if (PluginsInfoManager::Instance().UsePlugin(key))
        Attempt(fmt::format("{}初始化失败 原因：", name), start);
}

// The field is set before Initialize runs. If that throws, the plugin stays in its field, but the
// caller's assignment of the returned pointer is skipped.
template <class Plugin>
std::shared_ptr<Plugin> StoreAndStart(std::shared_ptr<Plugin>& field) {
    field = std::make_shared<Plugin>();
    field->Initialize();
    return field;
}

}  // namespace

void SDK::Initialize(bool isLowPowerDevice) {
    // The flag is set before any work, so a second call returns at once, even after a failed
    // start.
    if (std::exchange(initialized_, true)) return;
    // The account code subscribes to these whatever becomes of the rest.
    loginDispatcher = std::make_shared<UserLoginDispatcher>();
    AppleLoginDispatcher = std::make_shared<UserLoginDispatcher>();
    Attempt("exceptions :", [&] {
        // Must come before the services, which ask PluginsInfoManager whether they are configured.
        LoadConfig();
        InitializeAllServices(isLowPowerDevice);
    });
    // Raised after a failure too, so a listener can't take it as proof that a given service is up.
    started();
}

void SDK::InitializeAllServices(bool isLowPowerDevice) {
    // Unlike the wrappers below it needs no configuration, but a failure here stops no other either.
    Attempt("DeepLink初始化失败 原因：", [] { DeepLinkPlugin::Instance().Init(); });
    StartIfConfigured(Constants::FireBase, "Firebase", [&] { firebase = StoreAndStart(firebasePlugin); });
    StartIfConfigured(Constants::FaceBook, "Facebook", [&] {
        const auto facebook = std::make_shared<FacebookSDKPlugin>(loginDispatcher);
        facebook->Initialize();
        // Set only after Initialize has returned: if that throws, loginService stays empty and the
        // null check in DisposePlugin skips it.
        loginService = facebook;
    });
    StartIfConfigured(Constants::Adjust, "Adjust", [&] { dataProvider = StoreAndStart(adjustPlugin); });

    m_AdsDispather = std::make_shared<AdsEventDispatcher>();
    Attempt("广告系统初始化失败 原因：", [&] {
        // Stored before Initialize, so DisposePlugin can clear the ads manager even when its start
        // failed.
        m_AdsManager = &AdsManager::Instance();
        m_AdsManager->Initialize(isLowPowerDevice);
    });

    logService = std::make_shared<GroupLogProvider>();
    StartIfConfigured(Constants::APT, "Android Performance Tuner", [&] { StoreAndStart(AptPlugin); });
    // From here on no step has an Attempt of its own. An exception ends this method and is caught
    // by the one in Initialize.
    HttpClient::Instance().options.userAgent = DeviceHelper::GetUserAgent();
    DebugUtil::Log("Request Native Ads");
    CorvaneNativeBridge::RequestAndLoadInterstitialAd();
}

void SDK::DisposePlugin(std::string_view pluginId) {
    // A service that was not configured, or did not start, is null here.
    if (loginService) loginService->DisposePlugin(pluginId);
    if (m_AdsManager) m_AdsManager->Clear();
    if (logService) logService->DisposePlugin(pluginId);
    FormatDebug(fmt::format("Adaptix.DisposePlugin ----> {0} is disposed!", pluginId));
}

void SDK::LogMessageReceived(const std::string& message, std::string_view stackTrace, LogType type) {
    // Ordinary messages, warnings and errors are dropped; only exceptions become events.
    if (type != LogType::Exception) return;
    pb::BiEventCommon::ErrorEvent event;
    event.set_errmsg(message);
    event.set_log_type("Exception");
    // One entry per line of the trace, in order.
    for (const std::string& line : Split(stackTrace, '\n')) event.add_stacks(line);
    BIManager::Instance().SendErrorEvent(std::move(event));
}

// The call is made for its effect alone; the returned instance is not used.
void SDK::LoadConfig() { PluginsInfoManager::Instance(); }

void SDK::FormatDebug(std::string_view text) { DebugUtil::Log(Banner("log", text)); }
void SDK::FormatWarning(std::string_view text) { DebugUtil::LogWarning(Banner("warning", text)); }
void SDK::FormatError(std::string_view text) { DebugUtil::LogError(Banner("error", text)); }

}  // namespace brisko::Adaptix
