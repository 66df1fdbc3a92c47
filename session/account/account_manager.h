// The player's session with the backend: tokens, logging in by every method, and binding accounts.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/manager.h"
#include "protocol/messages.h"
#include "session/account/login_status.h"
#include "session/social/user_login_dispatcher.h"

namespace CorvaneSDK::Network::API::Protocol {
class CLogin;
class SLogin;
enum ErrorCode : int;
}  // namespace CorvaneSDK::Network::API::Protocol

namespace brisko {

class SocialLoginManager;

class AccountManager : public Manager<AccountManager> {
public:
    static constexpr double AUTO_LOGIN_INTERVAL = 30;

    // True means logged in, with the cloud save settled. Any callback may be empty.
    using Callback = std::function<void(bool)>;
    // The texts are empty when the sign-in failed.
    using TokenCallback = std::function<void(const std::string& token)>;
    using AppleTokenCallback = std::function<void(const std::string& identityToken, const std::string& code)>;

    // Reads the stored tokens, once.
    void Init();
    bool Inited() const { return inited_; }

    // By the best method there is; at once with a live token. While a relogin is open, its outcome once its
    // cloud save is settled. When the player cancels a social sign-in, only `cancelCallback` runs.
    void Login(Callback callback, Action cancelCallback = {});
    void Login(pb::CLogin request, Callback callback);
    void LoginWithDeviceId(const std::string& deviceId, Callback callback);
    void LoginWithFacebook(const std::string& facebookToken, Callback callback);
    void LoginWithApple(const std::string& identityToken, const std::string& authorizationCode,
                        Callback callback);
    void LoginWithEmailAndPassword(const std::string& email, const std::string& password, Callback callback);
    void Relogin(const std::string& refreshToken, Callback callback);
    void AutoLogin();

    // An account that belongs to another player switches the device to that player. Without a
    // `cancelCallback`, a cancelled sign-in is a failed one.
    void BindFacebook(Callback callback, Action cancelCallback = {});
    void BindApple(Callback callback, Action cancelCallback = {});
    void BindFacebookWithServer(const std::string& facebookToken, Callback callback);
    void BindAppleWithServer(const std::string& identityToken, const std::string& code, Callback callback);
    void LogoutWithFacebook(Callback callback);
    void LogoutWithApple(Callback callback);

    void GetFacebookToken(TokenCallback callback, Action cancelCallback = {});
    void GetAppleToken(AppleTokenCallback callback, Action cancelCallback = {});
    void ReauthFacebookToken(TokenCallback callback);

    void OnLoginSuccess(const pb::SLogin& reply);
    void OnTokenExpire();
    void OnRefreshTokenExpire();
    // Forgets both tokens.
    void Clear();

    // Counts today as an active day, if it has not been counted.
    void RefreshActiveDays();

    LoginStatus loginStatus() const { return loginStatus_; }
    bool HasLogin() const { return loginStatus_ == LoginStatus::LOGIN; }
    // Null before the first login of this run.
    const pb::SLogin* LoginResult() const { return loginResult_.get(); }
    const std::string& Token() const { return token_; }
    const std::string& RefreshToken() const { return refreshToken_; }
    const std::string& LastErrorMessage() const { return lastErrorMessage_; }

    bool HasBindFacebook() const { return !GetFacebookId().empty(); }
    bool HasBindApple() const;
    bool HasBindEmail() const;
    std::string GetFacebookId() const;

private:
    using UserCallback = std::function<void(const Adaptix::UserInfo&)>;

    void InitImmediately() override { Init(); }
    void OnFrame() override;

    void StartRelogin();
    bool ReauthorizeIfAsked(const Callback& callback);
    void UpdateCommonFromLogin();
    void SignIn(SocialLoginManager& service, const char* noUserMessage, UserCallback callback,
                Action cancelCallback);
    Adaptix::UserLoginCallback SignInHandler(UserCallback callback, Action cancelCallback);
    template <class Reply>
    void BindWithServer(const pb::Message& request, std::string_view account, pb::ErrorCode boundElsewhere,
                        std::function<void(const Reply&)> record, std::function<void(Callback)> loginAsOwner,
                        Callback callback);
    Callback LeavePlayer(Callback callback);

    bool inited_ = false;
    bool loginCalled_ = false;
    LoginStatus loginStatus_ = LoginStatus::LOGOUT;
    std::shared_ptr<const pb::SLogin> loginResult_;
    std::string token_;
    std::string refreshToken_;
    std::string lastErrorMessage_;
    bool reloginOpen_ = false;
    std::vector<Callback> reloginWaiters_;
    double autoLoginTimer_ = 0;
    double refreshActiveTimer_ = 0;
};

}  // namespace brisko
