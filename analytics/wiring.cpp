/*
 * Connects the analytics classes to the ports through which other layers reach them. Three small
 * adapters forward consent, session and configuration calls to the managers and hold no state of
 * their own. PlugAnalyticsPorts installs them with the packaged remote configuration, registers
 * the tracking table and arranges a single start of the ad configuration.
 */
#include "analytics/wiring.h"

#include <utility>

#include "analytics/events/bi_manager.h"
#include "analytics/events/tn_bi.h"
#include "analytics/hub/adconfig_config_manager.h"
#include "analytics/hub/config_hub_manager.h"
#include "analytics/remote/changeable_config.h"
#include "framework/ports.h"
#include "platform/engine/port.h"
#include "platform/services/remote_config.h"
#include "session/ports.h"

namespace brisko {
namespace {

class ConsentReporter final : public IConsentReporter {
    void OnPrivacyAccepted() override {
        TnBI::Instance().SendBriskoGameEvent(pb::BiEventBrisko::GAME_EVENT_FTE_PRIVACY_ACCEPT);
    }
};

class SessionAnalytics final : public ISessionAnalytics {
    using Type = pb::BiEventCommon::CommonGameEventType;

    void SendCommonGameEvent(int type, const std::vector<std::string>& texts) override {
        // The port carries the type as a plain int and the cast doesn't check it, so callers must
        // pass a CommonGameEventType value.
        BIManager::Instance().SendCommonGameEvent(static_cast<Type>(type), texts);
    }
    void SendCommonEvent(int type, const std::map<std::string, std::string>& extras) override {
        BIManager::Instance().SendCommonGameEventWithExtras(static_cast<Type>(type), extras);
    }
    void SendException(const std::exception& error, std::string_view protocol) override {
        BIManager::Instance().SendException(error, 0, protocol);
    }
    void SendErrorEvent(const std::string& type, const std::string& message) override {
        pb::BiEventCommon::ErrorEvent event;
        event.set_errno_(type);
        event.set_errmsg(message);
        event.set_log_type("Exception");
        BIManager::Instance().SendErrorEvent(std::move(event));
    }
};

class SessionConfiguration final : public ISessionConfiguration {
    std::string GetGroups() override { return ChangeableConfig::Instance().GetGroups(); }
    void SetGroupId(const std::string& id) override { ChangeableConfig::Instance().SetGroupId(id); }
    void OnLoginSuccess() override { ConfigHubManager::Instance().OnLoginSuccess(); }
};

}  // namespace

void PlugAnalyticsPorts() {
    Port<IConsentReporter>::Plug<ConsentReporter>();
    Port<ISessionAnalytics>::Plug<SessionAnalytics>();
    Port<ISessionConfiguration>::Plug<SessionConfiguration>();
    // ChangeableConfig finds its service through this port once Firebase is ready.
    Port<IRemoteConfig>::Plug<PackagedRemoteConfig>();
    RegisterTrackingTable();
    // After the first scene only.
    Engine::Current().sceneLoaded.Add([done = false]() mutable {
        // The exchange gives false for the first scene and true from then on, so the handler stays
        // registered but starts nothing more.
        if (!std::exchange(done, true)) adconfigConfigManager::InitAuto();
    });
}

}  // namespace brisko
