// The account manager with Facebook and Apple: signing in, binding and unbinding.
#include "framework/core/debug_util.h"
#include "framework/device/device_helper.h"
#include "framework/events/sdk_events.h"
#include "platform/storage/preferences.h"
#include "proto/account.pb.h"
#include "protocol/names.h"
#include "session/account/account_manager.h"
#include "session/api/api_manager.h"
#include "session/reporting.h"
#include "session/social/apple_login_manager.h"
#include "session/social/facebook_manager.h"
#include "session/storage/storage_common.h"
#include "session/storage/storage_manager.h"

namespace brisko {
namespace {

using Adaptix::SDKError;
using Adaptix::UserInfo;

constexpr std::string_view kReauthKey = "FBAccessTokenReauth";

StorageCommon& Common() { return StorageManager::Instance().GetStorage<StorageCommon>(); }

// Unbinds on the server, then signs out of `service`, then forgets the account.
template <class Request, class Reply>
void Unbind(SocialLoginManager& service, StorageField<std::string>& accountId,
            const AccountManager::Callback& callback) {
    Request request;
    request.set_device_id(DeviceHelper::GetDeviceId());
    const auto onSignedOut = [&accountId, callback](const auto&, const auto&, const SDKError& error) {
        if (!error.Failed()) accountId.Set({});
        Answer(callback, !error.Failed());
    };
    APIManager::Instance().Send<Reply>(
        request, service.Guard([&service, onSignedOut](const Reply&) { service.LogOut(onSignedOut); }),
        [callback](auto&&...) { Answer(callback, false); });
}

}  // namespace

// `callback` gets an empty record after a failure.
void AccountManager::SignIn(SocialLoginManager& service, const char* noUserMessage, UserCallback callback,
                            Action cancelCallback) {
    if (service.IsLoggedIn()) {
        const auto user = service.GetUserInfo();
        if (!user) lastErrorMessage_ = noUserMessage;
        return callback(user.value_or(UserInfo()));
    }
    service.Login(SignInHandler(std::move(callback), std::move(cancelCallback)));
}

Adaptix::UserLoginCallback AccountManager::SignInHandler(UserCallback callback, Action cancelCallback) {
    return Guard([=, this](const std::string&, const std::optional<UserInfo>& user, const SDKError& error) {
        if (error.err == Adaptix::Constants::kErrorUserCanceled && cancelCallback) return cancelCallback();
        if (error.Failed()) lastErrorMessage_ = error.errmsg;
        callback(user && !error.Failed() ? *user : UserInfo());
    });
}

void AccountManager::GetFacebookToken(TokenCallback callback, Action cancelCallback) {
    SignIn(
        FacebookManager::Instance(), "IsLoggedInAndEmptyFacebookToken",
        [callback](const UserInfo& user) { callback(user.userToken); }, std::move(cancelCallback));
}

void AccountManager::GetAppleToken(AppleTokenCallback callback, Action cancelCallback) {
    SignIn(
        AppleLoginManager::Instance(), "IsLoggedInAndEmptyAppleToken",
        [callback](const UserInfo& user) { callback(user.appleIdentityToken, user.appleAuthorizationCode); },
        std::move(cancelCallback));
}

void AccountManager::ReauthFacebookToken(TokenCallback callback) {
    FacebookManager::Instance().ReauthFacebookToken(
        SignInHandler([callback](const UserInfo& user) { callback(user.userToken); }, {}));
}

bool AccountManager::ReauthorizeIfAsked(const Callback& callback) {
    if (Prefs().GetInt(kReauthKey) != 1) return false;
    ReportEvent(CommonEvent::COMMON_GAME_EVENT_TYPE_REAUTH_FACEBOOK_ACCESS_TOKEN_POP);
    RaiseEvent<ReauthFacebookAccessTokenPopEvent>();
    ReauthFacebookToken([this, callback](const std::string& token) {
        if (token.empty()) {
            ReportEvent(CommonEvent::COMMON_GAME_EVENT_TYPE_REAUTH_FACEBOOK_DATA_ACCESS_FAILURE);
            RaiseEvent<ReauthFacebookAccessTokenFailureEvent>();
            return callback(false);
        }
        ReportEvent(CommonEvent::COMMON_GAME_EVENT_TYPE_REAUTH_FACEBOOK_ACCESS_TOKEN_SUCCESS);
        RaiseEvent<ReauthFacebookAccessTokenSuccessEvent>();
        Prefs().SetInt(kReauthKey, 0);
        LoginWithFacebook(token, callback);
    });
    return true;
}

void AccountManager::BindFacebook(Callback callback, Action cancelCallback) {
    if (HasBindFacebook()) return Answer(callback, true);
    const auto onToken = [this, callback](const std::string& token) {
        if (token.empty()) return Answer(callback, false);
        HasLogin() ? BindFacebookWithServer(token, callback) : LoginWithFacebook(token, callback);
    };
    GetFacebookToken(onToken, std::move(cancelCallback));
}

void AccountManager::BindApple(Callback callback, Action cancelCallback) {
    if (HasBindApple()) return Answer(callback, true);
    const auto onToken = [this, callback](const std::string& token, const std::string& code) {
        if (token.empty() || code.empty()) return Answer(callback, false);
        HasLogin() ? BindAppleWithServer(token, code, callback) : LoginWithApple(token, code, callback);
    };
    GetAppleToken(onToken, std::move(cancelCallback));
}

// Binds on the server and settles the cloud save. An account that is bound to another player already
// switches the device to that player: `loginAsOwner` logs in with the same sign-in.
template <class Reply>
void AccountManager::BindWithServer(const pb::Message& request, std::string_view account,
                                    pb::ErrorCode boundElsewhere, std::function<void(const Reply&)> record,
                                    std::function<void(Callback)> loginAsOwner, Callback callback) {
    const auto onReply = [record, callback](const Reply& reply) {
        record(reply);
        StorageManager::Instance().GetOrCreateProfile(callback);
    };
    const auto onError = [=, this](pb::ErrorCode code, const std::string& message, const Reply*) {
        DebugUtil::LogError("bind {0} failure errno {1} errmsg {2}", account, MemberName(code), message);
        if (code == boundElsewhere) return loginAsOwner(LeavePlayer(callback));
        lastErrorMessage_ = message;
        Answer(callback, false);
    };
    APIManager::Instance().Send<Reply>(request, onReply, Guard(onError));
}

void AccountManager::BindFacebookWithServer(const std::string& facebookToken, Callback callback) {
    pb::CBindFacebook request;
    request.set_facebook_token(facebookToken);
    BindWithServer<pb::SBindFacebook>(
        request, "facebook", pb::FACEBOOK_ALREADY_BINDED_ERROR,
        [](const pb::SBindFacebook& reply) {
            Common().FacebookId.SetIfEmpty(reply.facebook_id());
            Common().FacebookName.SetIfEmpty(reply.facebook_name());
            Common().FacebookEmail.SetIfEmpty(reply.facebook_email());
        },
        [this, facebookToken](Callback asOwner) { LoginWithFacebook(facebookToken, std::move(asOwner)); },
        std::move(callback));
}

void AccountManager::BindAppleWithServer(const std::string& identityToken, const std::string& code,
                                         Callback callback) {
    pb::CBindApple request;
    request.set_apple_identity_token(identityToken);
    request.set_apple_authorization_code(code);
    BindWithServer<pb::SBindApple>(
        request, "apple", pb::APPLE_ID_ALREADY_BINDED_ERROR,
        [](const pb::SBindApple& reply) { Common().AppleAccountId.SetIfEmpty(reply.apple_account_id()); },
        [this, identityToken, code](Callback asOwner) {
            LoginWithApple(identityToken, code, std::move(asOwner));
        },
        std::move(callback));
}

// Logs out, and gives the callback for logging in as the account's owner. The owner's cloud save replaces
// the common block, so what that login said is applied once more.
AccountManager::Callback AccountManager::LeavePlayer(Callback callback) {
    Clear();
    return [this, callback](bool result) {
        UpdateCommonFromLogin();
        Answer(callback, result);
    };
}

void AccountManager::LogoutWithFacebook(Callback callback) {
    Unbind<pb::CUnbindFacebook, pb::SUnbindFacebook>(FacebookManager::Instance(), Common().FacebookId,
                                                     callback);
}

void AccountManager::LogoutWithApple(Callback callback) {
    AppleLoginManager& apple = AppleLoginManager::Instance();
    if (!apple.IsCurrentPlatformSupported()) return Answer(callback, false);
    Unbind<pb::CUnbindApple, pb::SUnbindApple>(apple, Common().AppleAccountId, callback);
}

}  // namespace brisko
