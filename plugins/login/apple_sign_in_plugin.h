// The login service over Sign in with Apple. Start-up makes none, since Android has no such sign-in.
#pragma once

#include "platform/services/apple_sign_in.h"
#include "plugins/core/providers.h"
#include "plugins/login/login_plugin.h"

namespace brisko::Adaptix {

class AppleSignInPlugin final : public LoginPlugin {
public:
    // The preference that holds the user of the last sign-in. Logout leaves it.
    static constexpr const char* AppleUserIdKey = "AppleUserId";

    using LoginPlugin::LoginPlugin;

    void Initialize();

    // Where the platform has no such sign-in, these three end in kErrorNotSupported.
    void Login(std::span<const int>) override { AttemptNormalLogin(); }
    void AttemptNormalLogin();
    // Falls back to the normal login, unless the user cancels.
    void AttemptQuickLogin();
    // Forgets the stored user when Apple no longer knows them.
    void CheckCredentialStatusForUserId(const std::string& appleUserId);
    bool CheckLoggedIn() override { return user_.has_value(); }

    void ReauthToken(std::span<const int>) override { throw NotImplemented("ReauthToken"); }
    void RefreshUserInfo() override { throw NotImplemented("RefreshUserInfo"); }
    void ChangePermission(std::span<const int>) override { throw NotImplemented("ChangePermission"); }
    void LogAdEvent(AD_Type, AD_Event_Type) override { throw NotImplemented("LogAdEvent"); }

private:
    AppleSignIn::OnCredential Succeeding();
    void OnSuccess(const std::optional<AppleSignIn::Credential>& credential);
    void OnFailure(const AppleSignIn::Error& error);

    AppleSignIn* manager_ = nullptr;
};

}  // namespace brisko::Adaptix
