/*
 * Signs the user in through Apple and reports the outcome as onLoginOver, be it from the normal
 * login, the quick one or a platform without support. manager_ stays null unless Initialize finds
 * support, so the login methods and the credential check test it first. A sign-in with an Apple ID
 * stores the user id, which the next Initialize checks with Apple.
 */
#include "plugins/login/apple_sign_in_plugin.h"

#include "framework/core/debug_util.h"
#include "framework/scheduling/timer_manager.h"
#include "platform/storage/preferences.h"
#include "plugins/core/constants.h"

namespace brisko::Adaptix {

using Error = AppleSignIn::Error;

void AppleSignInPlugin::Initialize() {
    m_PluginDefine = {"", Constants::Apple, Constants::kPluginVersion};
    if (!AppleSignIn::Current().IsSupported()) return;
    manager_ = &AppleSignIn::Current();
    manager_->Open([] {});
    if (Prefs().HasKey(AppleUserIdKey)) CheckCredentialStatusForUserId(Prefs().GetString(AppleUserIdKey));
    // Added only past the support check, so manager_ is set whenever the delegate runs.
    TimerManager::Instance().AddDelegate(Guard([this](float) { manager_->Deliver(); }));
}

void AppleSignInPlugin::CheckCredentialStatusForUserId(const std::string& appleUserId) {
    using State = AppleSignIn::CredentialState;
    if (!manager_) return;
    manager_->AskCredentialState(appleUserId, [](std::optional<State> state) {
        // An empty state equals neither value, so the stored user is dropped only on a definite
        // answer.
        if (state == State::Revoked || state == State::NotFound) Prefs().DeleteKey(AppleUserIdKey);
    });
}

void AppleSignInPlugin::AttemptNormalLogin() {
    if (!manager_) {
        return Raise(&UserLoginDispatcher::onLoginOver,
                     {Constants::kErrorNotSupported, 0, "Sign in with Apple is not supported here"});
    }
    manager_->LogIn({.fullName = true, .email = true}, Succeeding(),
                    Guard([this](const Error& error) { OnFailure(error); }));
}

void AppleSignInPlugin::AttemptQuickLogin() {
    // The normal login raises the error for missing support, so it need not be repeated here.
    if (!manager_) return AttemptNormalLogin();
    // On the fallback this attempt raises nothing itself and leaves the report to the normal
    // login, so listeners don't hear of a failure that is still being retried.
    manager_->QuickLogIn(Succeeding(), Guard([this](const Error& error) {
                             error.code == AppleSignIn::ErrorCode::Canceled ? OnFailure(error)
                                                                            : AttemptNormalLogin();
                         }));
}

AppleSignIn::OnCredential AppleSignInPlugin::Succeeding() {
    return Guard([this](const std::optional<AppleSignIn::Credential>& credential) { OnSuccess(credential); });
}

void AppleSignInPlugin::OnSuccess(const std::optional<AppleSignIn::Credential>& credential) {
    // Replaces the former user, so that no name or token of an earlier sign-in is left over.
    UserInfo& user = user_.emplace();
    if (credential) {
        DebugUtil::Log("AppleSignInPlugin----- user {}", credential->user);
        // userToken is the same id here; Apple's own token goes into appleIdentityToken below.
        user.userId = user.userToken = credential->user;
        user.status = Constants::kLoginStatusUserLogin;
    }
    // A credential without an Apple ID fills in only the id and status, and the stored user id
    // keeps its former value.
    if (credential && credential->appleId) {
        Prefs().SetString(AppleUserIdKey, credential->user);
        // Apple gives the name and e-mail only at the first authorization, so later sign-ins can
        // come without them.
        user.userName = credential->appleId->fullName;
        user.email = credential->appleId->email;
        user.appleIdentityToken = credential->appleId->identityToken;
        user.appleAuthorizationCode = credential->appleId->authorizationCode;
    }
    Raise(&UserLoginDispatcher::onLoginOver);
}

// Leaves user_ as it is, so someone already signed in stays so after a failed or cancelled
// attempt.
void AppleSignInPlugin::OnFailure(const Error& error) {
    DebugUtil::Log("AppleSignInPlugin----- errCode {} {}", static_cast<int>(error.code), error.text);
    const bool cancelled = error.code == AppleSignIn::ErrorCode::Canceled;
    Raise(&UserLoginDispatcher::onLoginOver,
          {cancelled ? Constants::kErrorUserCanceled : Constants::kErrorUnknown, 0, error.text});
}

}  // namespace brisko::Adaptix
