// The account manager's tokens, status and login. Facebook and Apple are in account_manager_social.cpp.
#include "session/account/account_manager.h"

#include <limits>

#include "framework/core/debug_util.h"
#include "framework/device/device_helper.h"
#include "framework/device/system_infomation.h"
#include "framework/events/sdk_events.h"
#include "framework/settings/configuration_controller.h"
#include "framework/util/sha1.h"
#include "platform/engine/time.h"
#include "platform/storage/preferences.h"
#include "proto/account.pb.h"
#include "protocol/names.h"
#include "session/api/api_manager.h"
#include "session/native/corvane_native_bridge.h"
#include "session/reporting.h"
#include "session/social/apple_login_manager.h"
#include "session/social/facebook_manager.h"
#include "session/storage/ciphered_prefs.h"
#include "session/storage/storage_common.h"
#include "session/storage/storage_manager.h"

namespace brisko {
namespace {

constexpr std::string_view kTokenKey = "token";
constexpr std::string_view kRefreshTokenKey = "refreshToken";
constexpr std::string_view kTokenExpireKey = "tokenExpire";

constexpr uint64_t kNever = std::numeric_limits<uint64_t>::max();
constexpr uint64_t kSecondsPerDay = 86'400;
constexpr double kRefreshActiveInterval = 20;

StorageCommon* Common() { return StorageManager::Instance().FindStorage<StorageCommon>(); }

uint64_t StoredExpiry() {
    if (!Prefs().HasKey(kTokenExpireKey)) return kNever;
    return ParseNumber<uint64_t>(Prefs().GetString(kTokenExpireKey)).value_or(0);
}

void DescribeDevice(pb::CLogin& request) {
    if (const StorageCommon* common = Common()) {
        if (!common->AdjustId().empty()) request.set_adjust_id(common->AdjustId());
        if (!common->InviteCode().empty()) request.set_invite_code(common->InviteCode());
        if (!common->Idfa().empty()) request.set_idfa(common->Idfa());
        if (!common->Idfv().empty()) request.set_idfv(common->Idfv());
        if (!common->Gaid().empty()) request.set_gps_adid(common->Gaid());
        if (!common->FirebaseInstanceId().empty())
            request.set_firebase_instance_id(common->FirebaseInstanceId());
    }
    TellPort<ISessionConfiguration>([&](auto& configuration) {
        if (const std::string group = configuration.GetGroups(); !group.empty()) request.set_group_id(group);
    });
    request.set_device_id(DeviceHelper::GetDeviceId());
    request.set_platform(static_cast<pb::Platform>(DeviceHelper::GetPlatform()));
}

void TellConfigurationHub() {
    TellPort<ISessionConfiguration>([](auto& configuration) { configuration.OnLoginSuccess(); });
}

}  // namespace

void AccountManager::Init() {
    if (std::exchange(inited_, true)) return;
    token_ = CipheredPrefs::Get(kTokenKey).value_or("");
    refreshToken_ = CipheredPrefs::Get(kRefreshTokenKey).value_or("");
    if (!token_.empty() && DeviceHelper::CurrentTimeMillis() < StoredExpiry()) {
        DebugUtil::Log("the stored token is alive");
        loginStatus_ = LoginStatus::LOGIN;
    } else if (!refreshToken_.empty()) {
        DebugUtil::Log("the stored token has expired");
        loginStatus_ = LoginStatus::TOKEN_EXPIRED;
    }
}

void AccountManager::OnFrame() {
    AutoLogin();
    if (loginStatus_ == LoginStatus::TOKEN_EXPIRED) StartRelogin();

    refreshActiveTimer_ += Time::Delta();
    if (refreshActiveTimer_ > kRefreshActiveInterval) {
        refreshActiveTimer_ = 0;
        RefreshActiveDays();
    }
}

// Open until its cloud save is settled; whoever asks to log in meanwhile hears its outcome.
void AccountManager::StartRelogin() {
    reloginOpen_ = true;
    Relogin(refreshToken_, Guard([this](bool result) {
                DebugUtil::Log("relogin result = {0}", result);
                reloginOpen_ = false;
                for (const Callback& waiting : std::exchange(reloginWaiters_, {})) Answer(waiting, result);
            }));
}

void AccountManager::AutoLogin() {
    if (!loginCalled_ || loginStatus_ != LoginStatus::LOGOUT) return;
    // A second sign-in would take the place of the open one, whose caller would then wait for ever.
    if (FacebookManager::Instance().IsWaiting() || AppleLoginManager::Instance().IsWaiting()) return;

    autoLoginTimer_ += Time::Delta();
    if (autoLoginTimer_ > AUTO_LOGIN_INTERVAL && APIManager::Instance().HasNetwork()) {
        autoLoginTimer_ = 0;
        Login([](bool result) { DebugUtil::Log("AutoLogin result = {0}", result); });
    }
}

void AccountManager::Login(Callback callback, Action cancelCallback) {
    loginCalled_ = true;
    const Callback report = [callback = std::move(callback)](bool result) {
        DebugUtil::Log("login result = {0}", result);
        Answer(callback, result);
    };
    const auto onCancel = [&](const char* logLine) -> Action {
        return [logLine, cancelCallback] {
            DebugUtil::Log(logLine);
            if (cancelCallback) cancelCallback();
        };
    };

    if (reloginOpen_) {
        reloginWaiters_.push_back(report);
    } else if (HasLogin()) {
        if (!ReauthorizeIfAsked(report)) report(true);
        TellConfigurationHub();
    } else if (HasBindFacebook()) {
        GetFacebookToken(
            [this, report](const std::string& token) {
                token.empty() ? report(false) : LoginWithFacebook(token, report);
            },
            onCancel("facebook user canceled"));
    } else if (HasBindApple()) {
        GetAppleToken(
            [this, report](const std::string& token, const std::string& code) {
                token.empty() || code.empty() ? report(false) : LoginWithApple(token, code, report);
            },
            onCancel("apple user canceled"));
    } else {
        LoginWithDeviceId(DeviceHelper::GetDeviceId(), report);
    }
}

void AccountManager::LoginWithDeviceId(const std::string& deviceId, Callback callback) {
    pb::CLogin request;
    request.set_device_id(deviceId);
    request.set_checksum(Sha1::HashEx(deviceId + ConfigurationController::Instance().APIServerSecret()));
    request.set_old_device_id(CorvaneNativeBridge::getDeivceId());
    Login(std::move(request), std::move(callback));
}

void AccountManager::LoginWithFacebook(const std::string& facebookToken, Callback callback) {
    pb::CLogin request;
    request.set_facebook_token(facebookToken);
    Login(std::move(request), std::move(callback));
}

void AccountManager::LoginWithApple(const std::string& identityToken, const std::string& authorizationCode,
                                    Callback callback) {
    pb::CLogin request;
    request.set_apple_identity_token(identityToken);
    request.set_apple_authorization_code(authorizationCode);
    Login(std::move(request), std::move(callback));
}

void AccountManager::LoginWithEmailAndPassword(const std::string& email, const std::string& password,
                                               Callback callback) {
    pb::CLogin request;
    request.set_email(email);
    request.set_password(password);
    Login(std::move(request), std::move(callback));
}

void AccountManager::Relogin(const std::string& refreshToken, Callback callback) {
    pb::CLogin request;
    request.set_refresh_token(refreshToken);
    Login(std::move(request), std::move(callback));
}

void AccountManager::Login(pb::CLogin request, Callback callback) {
    if (loginStatus_ == LoginStatus::LOGIN_LOCKING) {
        DebugUtil::Log("LOGIN_LOCKING");
        return Answer(callback, false);
    }
    loginStatus_ = LoginStatus::LOGIN_LOCKING;
    DescribeDevice(request);
    ReportEvent(CommonEvent::COMMON_GAME_EVENT_TYPE_LOGIN_START);

    const auto onReply = [this, callback](const pb::SLogin& reply) {
        ReportEvent(CommonEvent::COMMON_GAME_EVENT_TYPE_LOGIN_SUCCESS);
        OnLoginSuccess(reply);
        StorageManager::Instance().GetOrCreateProfile(callback);
    };
    const auto onError = [this, callback](pb::ErrorCode code, const std::string& message, const pb::SLogin*) {
        ReportEvent(CommonEvent::COMMON_GAME_EVENT_TYPE_LOGIN_FAILURE, {MemberName(code), message});
        loginStatus_ = LoginStatus::LOGOUT;
        DebugUtil::LogError("login failed errno = {0} errmsg = {1}", MemberName(code), message);
        Answer(callback, false);
    };
    APIManager::Instance().Send<pb::SLogin>(request, Guard(onReply), Guard(onError));
}

void AccountManager::OnLoginSuccess(const pb::SLogin& reply) {
    token_ = reply.token();
    refreshToken_ = reply.refresh_token();
    const uint64_t now = DeviceHelper::CurrentTimeMillis();
    CipheredPrefs::Set(kTokenKey, token_);
    CipheredPrefs::Set(kRefreshTokenKey, refreshToken_);
    Prefs().SetString(kTokenExpireKey, std::to_string(now + std::min(reply.expire(), kNever - now)));
    loginStatus_ = LoginStatus::LOGIN;
    loginResult_ = std::make_shared<pb::SLogin>(reply);

    const bool playerChanged = Common() && Common()->PlayerId() != reply.player_id();
    UpdateCommonFromLogin();
    if (playerChanged) StorageManager::Instance().OnPlayerChanged();

    RaiseEvent<LoginEvent>();
    APIManager::Instance().HeartBeat();
    APIManager::Instance().CloseWebsocket();
    TellPort<ISessionConfiguration>(
        [this](auto& configuration) { configuration.SetGroupId(loginResult_->group_id()); });
    TellConfigurationHub();
}

void AccountManager::UpdateCommonFromLogin() {
    StorageCommon* common = Common();
    if (!common || !loginResult_) return;
    const pb::SLogin& reply = *loginResult_;

    if (common->PlayerId() != reply.player_id()) common->Extensions.Clear();
    common->PlayerId.Set(reply.player_id());
    if (!reply.facebook_id().empty()) common->FacebookId.Set(reply.facebook_id());
    if (!reply.facebook_name().empty()) common->FacebookName.Set(reply.facebook_name());
    if (!reply.facebook_email().empty()) common->FacebookEmail.Set(reply.facebook_email());
    common->InstalledAt.SetIfEmpty(reply.timestamp());
    common->Adid.SetIfEmpty(SystemInfomation::GetADID());
    common->Country.SetIfEmpty(reply.region().country_code());
    common->Region.SetIfEmpty(reply.region().region_code());
    common->TimeZone.SetIfEmpty(reply.region().time_zone());
    common->AppleAccountId.SetIfEmpty(reply.apple_account_id());
}

void AccountManager::OnTokenExpire() {
    token_.clear();
    Prefs().DeleteKey(kTokenKey);
    Prefs().DeleteKey(kTokenExpireKey);
    if (HasLogin()) loginStatus_ = refreshToken_.empty() ? LoginStatus::LOGOUT : LoginStatus::TOKEN_EXPIRED;
}

void AccountManager::OnRefreshTokenExpire() {
    refreshToken_.clear();
    Prefs().DeleteKey(kRefreshTokenKey);
    loginStatus_ = LoginStatus::LOGOUT;
    RaiseEvent<AccountLoginOtherDeviceEvent>();
    ReportEvent(CommonEvent::COMMON_GAME_EVENT_TYPE_ACCOUNT_LOGIN_OTHER_DEVICE);
}

void AccountManager::Clear() {
    loginStatus_ = LoginStatus::LOGOUT;
    token_.clear();
    refreshToken_.clear();
    for (const auto key : {kTokenKey, kTokenExpireKey, kRefreshTokenKey}) Prefs().DeleteKey(key);
}

void AccountManager::RefreshActiveDays() {
    if (!Common()) return;
    StorageActiveData& active = Common()->ActiveData;
    const uint64_t now = DeviceHelper::CurrentTimeMillis() / 1000;
    const uint64_t today = now / kSecondsPerDay;
    const uint64_t lastDay = active.LastActiveTime() / kSecondsPerDay;
    if (lastDay >= today) return;

    active.TotalActiveDays.Set(active.TotalActiveDays() + 1);
    active.LastActiveTime.Set(now);
    active.ContinuousActiveDays.Set(today == lastDay + 1 ? active.ContinuousActiveDays() + 1 : 1);
}

bool AccountManager::HasBindApple() const {
    return Common() && !Common()->AppleAccountId().empty() &&
           AppleLoginManager::Instance().IsCurrentPlatformSupported();
}

bool AccountManager::HasBindEmail() const { return Common() && !Common()->Email().empty(); }

std::string AccountManager::GetFacebookId() const {
    return Common() ? Common()->FacebookId() : std::string();
}

}  // namespace brisko
