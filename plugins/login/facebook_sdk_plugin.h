// The login service over the Facebook SDK. It also sends the ads stack's app events.
#pragma once

#include "platform/services/facebook_sdk.h"
#include "plugins/login/login_plugin.h"

namespace brisko::Adaptix {

class FacebookSDKPlugin final : public LoginPlugin {
public:
    using LoginPlugin::LoginPlugin;

    void Initialize();

    // Ends at once, without a dialog, when a valid token has every permission asked for.
    void Login(std::span<const int> allPermission) override;
    void ReauthToken(std::span<const int> allPermission) override;
    void ChangePermission(std::span<const int> allPermission) override;
    // The SDK's token outlasts the process, but this is false until a login has ended in this one.
    bool CheckLoggedIn() override;
    void RefreshUserInfo() override;
    void Logout() override;
    void LogAdEvent(AD_Type adType, AD_Event_Type eventType) override;

    std::optional<FacebookSdk::Token> GetAccessToken() const { return sdk_.CurrentToken(); }
    std::string GetAppId() const { return sdk_.AppId(); }

private:
    using Result = std::optional<FacebookSdk::Result>;
    // What becomes of the SDK's answer.
    using Step = SDKError (FacebookSDKPlugin::*)(const Result&);

    FacebookSdk::Callback Reporting(Step step, Event event);
    void AskForLogin(std::span<const int> allPermission, FacebookSdk::Callback onDone);
    std::optional<FacebookSdk::Token> ValidToken() const;
    void TakeToken(const FacebookSdk::Token& token);

    void InitCallback();
    void OnAppHidden(bool isGameShown);
    SDKError AuthCallback(const Result& result);
    SDKError ReAuthCallback(const Result& result);
    SDKError PermissionCallback(const Result& result);
    SDKError UserInfoCallback(const Result& result);

    FacebookSdk& sdk_ = FacebookSdk::Current();
    // Set while the app is hidden.
    std::optional<double> lastTimeScale_;
};

}  // namespace brisko::Adaptix
