/*
 * Turns the Facebook SDK's answers into login events. A public method picks the SDK call and gives
 * Reporting a step and an event; when the answer comes, the step makes an SDKError of it, blank
 * for success, updates user_ on the way, and Raise sends both out. The steps differ in what they
 * go by: AuthCallback puts a valid token first, while the other three look at the result before
 * anything else. RefreshUserInfo only fills in a user that a login has made, so it has to come
 * after one.
 */
#include "plugins/login/facebook_sdk_plugin.h"

#include <algorithm>

#include "framework/core/debug_util.h"
#include "platform/engine/time.h"
#include "plugins/ads/ads_unit_define.h"
#include "plugins/core/constants.h"
#include "plugins/sdk.h"

namespace brisko::Adaptix {
namespace {

using namespace Constants;

struct Permission {
    int number;
    const char* name;
};

// One number may stand for several names: basic info asks for both the profile and the e-mail.
constexpr Permission kRequested[] = {{kUserPermissionBasicInfo, "public_profile"},
                                     {kUserPermissionBasicInfo, "email"},
                                     {kUserPermissionPublish, "publish_actions"},
                                     {kUserPermissionFriendList, "user_friends"}};
// The way back, from the names in a token to numbers. The e-mail has no row, so a token with both
// public_profile and email lists basic info once.
constexpr Permission kGranted[] = {{kUserPermissionBasicInfo, "public_profile"},
                                   {kUserPermissionPublish, "publish"},
                                   {kUserPermissionFriendList, "user_friends"}};

constexpr const char* kNoResult = "result is null, but token is illigal, this shouldn't happen";

// Walks the table and not the numbers, so the names come in table order and without repeats, and a
// number without a row is ignored. Friend list and basic info, in either order, give
// public_profile, email, user_friends.
std::vector<std::string> PermissionNames(std::span<const int> numbers) {
    std::vector<std::string> names;
    for (const auto& [number, name] : kRequested) {
        if (std::ranges::count(numbers, number)) names.push_back(name);
    }
    return names;
}

// Goes on after a miss, so that the log names every missing permission. An empty request is
// satisfied by any token.
bool Satisfies(const FacebookSdk::Token& token, std::span<const int> numbers) {
    bool satisfied = true;
    for (const std::string& name : PermissionNames(numbers)) {
        if (std::ranges::count(token.permissions, name)) continue;
        DebugUtil::Log("FacebookSDKPlugin.Login ----> permission {0} requested is not exists", name);
        satisfied = false;
    }
    return satisfied;
}

SDKError Cancelled(std::string message) { return {kErrorUserCanceled, 0, std::move(message)}; }
SDKError ChannelError(const FacebookSdk::Result& result) { return {kErrorChannelError, -1, result.error}; }

// Gives an empty text for a member that is missing or of another type, such as null, where a plain
// get would throw.
std::string TextMember(const Json& object, const char* name) {
    return object.contains(name) && object[name].is_string() ? object[name].get<std::string>() : "";
}

}  // namespace

void FacebookSDKPlugin::Initialize() {
    m_PluginDefine = {"", FaceBook, kPluginVersion};
    // An SDK that is already up needs only the activation; otherwise that follows in InitCallback,
    // once the start has succeeded.
    if (sdk_.IsInitialized()) {
        sdk_.ActivateApp();
    } else {
        sdk_.Initialize(Guard([this] { InitCallback(); }), Guard([this](bool shown) { OnAppHidden(shown); }));
    }
    DebugUtil::Log("FacebookSDKPlugin.Initialize ----> the fb appId is {0}", sdk_.AppId());
}

void FacebookSDKPlugin::InitCallback() {
    if (sdk_.IsInitialized()) return sdk_.ActivateApp();
    SDK::FormatWarning("FacebookSDKPlugin ----> Failed to Initialize Facebook SDK");
}

// Stops game time while the SDK has the game hidden, and brings the former scale back afterwards.
void FacebookSDKPlugin::OnAppHidden(bool isGameShown) {
    // Drops a repeated notice. A second hide would save the scale 0 over the real one, and game
    // time would stay stopped after the show; a show without a hide has nothing to restore.
    if (isGameShown != lastTimeScale_.has_value()) return;
    // Read before lastTimeScale_ changes, and the present scale is saved before SetScale
    // overwrites it. At scale 1.5, hiding finds nothing saved, takes 0 and saves 1.5; showing
    // takes the 1.5 and clears it.
    const double scale = lastTimeScale_.value_or(0);
    lastTimeScale_ = isGameShown ? std::nullopt : std::optional(Time::Scale());
    Time::SetScale(scale);
}

void FacebookSDKPlugin::Login(std::span<const int> allPermission) {
    DebugUtil::Log("FacebookSDKPlugin.Login");
    const auto finish = Reporting(&FacebookSDKPlugin::AuthCallback, &UserLoginDispatcher::onLoginOver);
    if (const auto token = ValidToken()) {
        DebugUtil::Log("FacebookSDKPlugin.Login ----> there is a existing token");
        // The existing token goes through the same step as a dialog's answer: AuthCallback finds
        // it valid and never looks at the empty result.
        if (Satisfies(*token, allPermission)) return finish(std::nullopt);
        DebugUtil::Log("FacebookSDKPlugin.Login ----> because permission not satisfy, we still will login.");
    }
    AskForLogin(allPermission, finish);
}

void FacebookSDKPlugin::ReauthToken(std::span<const int> allPermission) {
    DebugUtil::Log("facebooksdk ReauthToken 1");
    // Asks even while the present token is valid, where Login would end without a dialog.
    AskForLogin(allPermission,
                Reporting(&FacebookSDKPlugin::ReAuthCallback, &UserLoginDispatcher::onReauthAccessTokenOver));
}

void FacebookSDKPlugin::ChangePermission(std::span<const int> allPermission) {
    DebugUtil::Log("FacebookSDKPlugin.ChangePermission");
    AskForLogin(allPermission, Reporting(&FacebookSDKPlugin::PermissionCallback,
                                         &UserLoginDispatcher::onChangePermissionOver));
}

void FacebookSDKPlugin::RefreshUserInfo() {
    DebugUtil::Log("FacebookSDKPlugin.Refreshing UserInfo");
    sdk_.GraphGet("/me?fields=name,id,email,picture", Reporting(&FacebookSDKPlugin::UserInfoCallback,
                                                                &UserLoginDispatcher::onRefreshUserInfoOver));
}

bool FacebookSDKPlugin::CheckLoggedIn() {
    DebugUtil::Log("FB IsloggedIn is {}", sdk_.IsLoggedIn());
    DebugUtil::Log("FB m_UserInfo is {}", user_ ? "user " + user_->userId : "null");
    return sdk_.IsLoggedIn() && user_;
}

void FacebookSDKPlugin::Logout() {
    sdk_.LogOut();
    LoginPlugin::Logout();
}

void FacebookSDKPlugin::LogAdEvent(AD_Type adType, AD_Event_Type eventType) {
    if (adType != AD_Type::Interstitial && adType != AD_Type::RewardVideo) {
        return DebugUtil::LogWarning("Ad Type Not Supported");
    }
    if (eventType != AD_Event_Type::Impression && eventType != AD_Event_Type::Click) {
        return DebugUtil::LogWarning("Ad Event Type Not Supported");
    }
    // Without a running SDK the event is dropped, not kept for later.
    if (!sdk_.IsInitialized()) return;
    sdk_.LogAppEvent(eventType == AD_Event_Type::Impression ? "AdImpression" : "AdClick", 1.0,
                     {{"ad_type", adType == AD_Type::Interstitial ? "Interstitial" : "Rewarded"}});
}

// Binds a step and its event into one SDK callback. The step runs before Raise, so user_ is up to
// date when listeners hear the event. Both pointers are captured by copy, because the answer can
// come after this call has returned.
FacebookSdk::Callback FacebookSDKPlugin::Reporting(Step step, Event event) {
    return Guard([=, this](const Result& result) { Raise(event, (this->*step)(result)); });
}

void FacebookSDKPlugin::AskForLogin(std::span<const int> allPermission, FacebookSdk::Callback onDone) {
    // Publishing has a login call of its own, so one such number sends the whole request that way,
    // read permissions included.
    if (std::ranges::count(allPermission, kUserPermissionPublish)) {
        sdk_.LogInToPublish(PermissionNames(allPermission), std::move(onDone));
    } else {
        sdk_.LogInToRead(PermissionNames(allPermission), std::move(onDone));
    }
}

std::optional<FacebookSdk::Token> FacebookSDKPlugin::ValidToken() const {
    const auto token = sdk_.CurrentToken();
    // A token that expires at this very millisecond already counts as none.
    return token && token->expiresUnixMs > Time::UnixMs() ? token : std::nullopt;
}

// Keeps the name and e-mail of the present user, if there is one.
void FacebookSDKPlugin::TakeToken(const FacebookSdk::Token& token) {
    // AuthCallback and ReAuthCallback reset user_ beforehand and so start from a blank user.
    // PermissionCallback does not, which is how the profile outlives a change of permissions.
    UserInfo& user = user_ ? *user_ : user_.emplace();
    user.userId = token.userId;
    user.userToken = token.text;
    user.status = kLoginStatusUserLogin;
    // The token lists the whole set, so the old numbers go first; otherwise a change of
    // permissions would list them twice.
    user.userPermissions.clear();
    for (const std::string& granted : token.permissions) {
        DebugUtil::Log(granted);
        // A granted name without a row, such as email, is logged but adds no number.
        for (const auto& [number, name] : kGranted) {
            if (granted == name) user.userPermissions.push_back(number);
        }
    }
}

// A valid token wins, whatever the result says.
SDKError FacebookSDKPlugin::AuthCallback(const Result& result) {
    if (const auto token = ValidToken()) {
        // The token may belong to another account, so nothing of the former user may remain.
        user_.reset();
        TakeToken(*token);
        return {};
    }
    // From here on there is no valid token, and the result only decides which error is reported.
    if (!result) {
        SDK::FormatWarning(fmt::format("FacebookSDKPlugin.AuthCallback ----> {}", kNoResult));
        return {kErrorUnknown, 0, kNoResult};
    }
    if (result->cancelled) {
        DebugUtil::Log("FacebookSDKPlugin.AuthCallback ----> login canceled");
        return Cancelled("user canceled");
    }
    DebugUtil::Log("FacebookSDKPlugin.AuthCallback ----> login error {}", result->error);
    return ChannelError(*result);
}

SDKError FacebookSDKPlugin::ReAuthCallback(const Result& result) {
    // The result is checked before the token, the other way round from AuthCallback. After a
    // cancelled dialog the old token can still be valid and would pass for a new one.
    if (!result) {
        SDK::FormatWarning(fmt::format("FacebookSDKPlugin.ReAuthCallback ----> {}", kNoResult));
        return {kErrorUnknown, 0, fmt::format("ReAuthCallback {}", kNoResult)};
    }
    if (result->cancelled) {
        DebugUtil::Log("FacebookSDKPlugin.ReAuthCallback ----> login canceled");
        return Cancelled("ReAuthCallback user canceled");
    }
    const auto token = ValidToken();
    if (!token) {
        DebugUtil::Log("FacebookSDKPlugin.ReAuthCallback ----> login error {}", result->error);
        return ChannelError(*result);
    }
    user_.reset();
    TakeToken(*token);
    return {};
}

SDKError FacebookSDKPlugin::PermissionCallback(const Result& result) {
    // Cancel and error are tested first, because the token from before the request can still be
    // there after either and would read as success.
    if (result && result->cancelled) {
        DebugUtil::Log("FacebookSDKPlugin.PermissionCallback ----> permission canceled");
        return Cancelled("user canceled");
    }
    if (result && !result->error.empty()) {
        DebugUtil::Log("FacebookSDKPlugin.PermissionCallback ----> permisssion error {}", result->error);
        return ChannelError(*result);
    }
    const auto token = sdk_.CurrentToken();
    if (!result || !token) return {kErrorUnknown, 0, kNoResult};
    TakeToken(*token);
    return {};
}

SDKError FacebookSDKPlugin::UserInfoCallback(const Result& result) {
    if (!result) return {kErrorUnknown, 0, kNoResult};
    if (result->cancelled) return Cancelled("canceled");
    if (!result->error.empty()) return ChannelError(*result);
    // The SDK may still hold a token from an earlier run, so the request can succeed although no
    // login has made a user in this one.
    if (!user_) return {kErrorNotLogin, 0, "should login first"};
    // A body that does not parse becomes a null Json, in which TextMember finds nothing. Name and
    // e-mail are then emptied, and the step still reports success.
    const Json profile = ParseJson(result->body).value_or(Json());
    user_->userName = TextMember(profile, "name");
    user_->email = TextMember(profile, "email");
    return {};
}

}  // namespace brisko::Adaptix
