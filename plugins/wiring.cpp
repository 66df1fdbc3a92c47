/*
 * Connects ports that lower layers declare to the wrappers that SDK holds. PlugPluginPorts plugs
 * the login port at once and subscribes PlugWrappers to the SDK's started signal, which fires at
 * the end of Initialize. Which of the Firebase and Adjust wrappers exist is known only then, so
 * their ports are plugged in that second step and only for wrappers that are there. The login port
 * can go first because it looks up its wrappers on each call.
 */
#include "plugins/wiring.h"

#include "analytics/ports.h"
#include "framework/settings/configuration_controller.h"
#include "platform/engine/port.h"
#include "platform/services/apple_sign_in.h"
#include "platform/services/firebase_sdk.h"
#include "platform/services/mediation_stand_in.h"
#include "plugins/attribution/adjust_plugin.h"
#include "plugins/firebase/firebase_plugin.h"
#include "plugins/sdk.h"
#include "session/ports.h"

namespace brisko {
namespace {

using Adaptix::SDK;

class LoginServices : public ILoginServices {
    // The pointers are borrowed from the SDK's shared_ptrs, and either may be null, for instance
    // before Initialize has run.
    Service Facebook() override {
        const SDK& sdk = SDK::GetInstance();
        return {sdk.loginService.get(), sdk.loginDispatcher.get()};
    }
    Service Apple() override {
        const SDK& sdk = SDK::GetInstance();
        return {sdk.AppleLoginService.get(), sdk.AppleLoginDispatcher.get()};
    }
    bool IsAppleSignInSupported() override { return AppleSignIn::Current().IsSupported(); }
};

class AttributionPorts : public ISessionAttribution, public IAttributionTracker {
    void TrackEvent(const std::string& eventId, int64_t secondsInUTC, const std::string& info) override {
        plugin_->TrackEvent(eventId, secondsInUTC, info);
    }
    void TrackEventWithToken(const std::string& token) override { plugin_->TrackEventWithToken(token); }
    void SetPartnerParameter(const std::string& key, const std::string& value) override {
        plugin_->SetPartnerParameter(key, value);
    }
    void SetSessionParameter(const std::string& key, const std::string& value) override {
        plugin_->SetSessionParameter(key, value);
    }
    void SetPushToken(const std::string& token) override { plugin_->SetPushToken(token); }
    std::string GetTrackeeID() override { return plugin_->GetTrackeeID(); }
    std::string GetIdfa() override { return plugin_->GetIdfa(); }
    std::string InviteCode() override { return plugin_->GetInviteCode(); }
    // Empty as long as the wrapper knows no attribution. The values are passed by position, so
    // their order must follow that of Data.
    std::optional<Data> AttributionData() override {
        const auto& known = plugin_->GetAdjustAttribution();
        if (!known) return std::nullopt;
        return Data{known->trackerName, known->network,  known->campaign,
                    known->adgroup,     known->creative, known->clickLabel};
    }

    // Taken once, when the object is built, and used above without a null check. PlugWrappers must
    // therefore see adjustPlugin set before it plugs this class.
    std::shared_ptr<Adaptix::AdjustPlugin> plugin_ = SDK::GetInstance().adjustPlugin;
};

// Timed events go through the wrapper, which must exist; the other two calls go straight to
// FirebaseSdk.
class FirebaseTracker : public IFirebaseTracker {
    void TrackEvent(const std::string& name, int64_t secondsInUTC, const std::string& info) override {
        SDK::GetInstance().firebasePlugin->TrackEvent(name, secondsInUTC, info);
    }
    void LogEvent(const std::string& name) override { FirebaseSdk::Current().LogEvent(name, Json::object()); }
    void LogException(const std::string& type, const std::string& message) override {
        FirebaseSdk::Current().RecordException(type, message);
    }
};

void PlugWrappers() {
    if (SDK::GetInstance().firebasePlugin) Port<IFirebaseTracker>::Plug<FirebaseTracker>();
    if (SDK::GetInstance().adjustPlugin) {
        Port<ISessionAttribution>::Plug<AttributionPorts>();
        Port<IAttributionTracker>::Plug<AttributionPorts>();
    }
}

}  // namespace

void PlugPluginPorts() {
    Port<ILoginServices>::Plug<LoginServices>();
    SDK::GetInstance().started.Add(PlugWrappers);

    // Beta builds get ads to try the flows with; a release must not pay rewards for a placeholder.
    if (!ConfigurationController::Instance().IsRelease()) {
        StandInOf<MediationStandIn>().fill = MediationStandIn::Fill::Placeholder;
    }
}

}  // namespace brisko
