/*
 * Reads friend lists, sends requests and shares links through the Facebook SDK, and reduces each
 * outcome to a list or a bool. Friend queries first pass EnsureDataAccess, which looks at the
 * token and then at data access; requests and shares go out without that check. Graph and dialog
 * results meet in CheckGraphResult, which reports a refusal and may raise the event that asks for
 * a new authorisation. Messenger shares bypass all this and return the native bridge's answer.
 */
#include "session/social/facebook_manager.h"

#include <fmt/format.h>

#include "framework/events/sdk_events.h"
#include "framework/settings/configuration_controller.h"
#include "platform/text/url.h"
#include "session/native/corvane_native_bridge.h"
#include "session/reporting.h"

namespace brisko {
namespace {

// {"id": ..., "name": ..., "picture": {"data": {"url": ..., ...}}}
struct GraphFriend {
    struct Picture {
        std::string url;
        int height = 0;
        int width = 0;
        bool isSilhouette = false;

        void Members(auto&& member) {
            member("url", url);
            member("height", height);
            member("width", width);
            member("is_silhouette", isSilhouette);
        }
    };
    // The "data" envelope occurs at two levels, around the friend list and around each picture, so
    // one template serves both.
    template <class T>
    struct Wrapped {
        T data;
        void Members(auto&& member) { member("data", data); }
    };

    std::string id;
    std::string name;
    Wrapped<Picture> picture;

    // The quoted keys are those of the JSON and must stay as they are; the C++ names may differ,
    // as isSilhouette does from "is_silhouette".
    void Members(auto&& member) {
        member("id", id);
        member("name", name);
        member("picture", picture);
    }
};

// The body of a refused request. Code and subcode are held as text, the form in which
// CheckGraphResult compares them.
struct GraphFailure {
    struct Error {
        std::string type;
        std::string code;
        std::string subcode;

        void Members(auto&& member) {
            member("type", type);
            member("code", code);
            member("error_subcode", subcode);
        }
    } error;

    void Members(auto&& member) { member("error", error); }
};

// A body that does not parse gives an empty list, which is also how GetFriends turns a failed
// request into one: it passes "". For example,
// {"data":[{"id":"7","name":"A","picture":{"data":{"url":"u","height":50,"width":40,"is_silhouette":false}}}]}
// becomes the single model {"7", "A", "u", 50, 40, false}.
std::vector<FacebookFriendInfoModel> ParseFriends(std::string_view body) {
    std::vector<FacebookFriendInfoModel> friends;
    const auto list = ParseJsonAs<GraphFriend::Wrapped<std::vector<GraphFriend>>>(body);
    if (!list) return friends;
    // Both the binding and the model's braces go by declaration order. Height and width are both
    // int, so swapping them in either struct would compile and mix them up.
    for (const auto& [id, name, picture] : list->data)
        friends.push_back(
            {id, name, picture.data.url, picture.data.height, picture.data.width, picture.data.isSilhouette});
    return friends;
}

}  // namespace

// The settings members are switches, and the constants of the same name are the numbers sent. With
// only the login token and the friend list switched on, the result is {1, 4}. The base class
// passes it to both login and reauthorisation.
std::vector<int> FacebookManager::Permissions() const {
    namespace Constants = Adaptix::Constants;
    const auto& settings = ConfigurationController::Instance();
    std::vector<int> permissions;
    if (settings.kUserPermissionLoginToken) permissions.push_back(Constants::kUserPermissionLoginToken);
    if (settings.kUserPermissionBasicInfo) permissions.push_back(Constants::kUserPermissionBasicInfo);
    if (settings.kUserPermissionPublish) permissions.push_back(Constants::kUserPermissionPublish);
    if (settings.kUserPermissionFriendList) permissions.push_back(Constants::kUserPermissionFriendList);
    return permissions;
}

void FacebookManager::GetPlayingFriends(FriendsCallback callback) {
    GetFriends("me/friends?fields=id,name,picture", std::move(callback));
}

void FacebookManager::GetInvitableFriends(FriendsCallback callback) {
    GetFriends("/me/invitable_friends?fields=id,name,picture", std::move(callback));
}

void FacebookManager::GetFriends(const std::string& query, FriendsCallback callback) {
    // The callback is called without a test for emptiness, so it must be set. No query goes out
    // unless access was granted.
    EnsureDataAccess(Guard([this, query, callback](bool granted) {
        if (!granted) return callback({});
        FacebookSdk::Current().GraphGet(
            query, Guard([this, callback](const std::optional<FacebookSdk::Result>& result) {
                callback(ParseFriends(CheckGraphResult(result) ? result->body : ""));
            }));
    }));
}

// May answer before it returns: false for an inactive token, true when nothing has expired. Only
// an active token with expired data access takes the slow way through the native bridge, and the
// answer then comes later.
void FacebookManager::EnsureDataAccess(DoneCallback callback) {
    // The token is checked first because an inactive one is not renewed here; the event tells
    // listeners, and the caller gets false.
    if (!CorvaneNativeBridge::isFaceBookAccessTokenActive()) {
        ReportEvent(CommonEvent::COMMON_GAME_EVENT_TYPE_REAUTH_FACEBOOK_ACCESS_TOKEN_COMFIRM);
        RaiseEvent<ReauthFacebookAccessTokenComfirmEvent>();
        return callback(false);
    }
    if (!CorvaneNativeBridge::isFacebookDataAccessExpired()) return callback(true);

    ReportEvent(CommonEvent::COMMON_GAME_EVENT_TYPE_REAUTH_FACEBOOK_DATA_ACCESS_POP);
    RaiseEvent<ReauthFacebookDataAccessPopEvent>();
    CorvaneNativeBridge::ReauthorizeFacebookDataAccess([callback](int renewed) {
        // Listeners hear the outcome before the caller does. RaiseEvent contains what they throw,
        // so the caller still gets its answer.
        if (renewed) {
            ReportEvent(CommonEvent::COMMON_GAME_EVENT_TYPE_REAUTH_FACEBOOK_DATA_ACCESS_SUCCESS);
            RaiseEvent<ReauthFacebookDataAccessSuccessEvent>();
        } else {
            RaiseEvent<ReauthFacebookDataAccessFailureEvent>();
        }
        callback(renewed != 0);
    });
}

void FacebookManager::SendAppRequest(const std::string& friendId, DoneCallback callback) {
    // Encoded so that the id cannot alter the request: "a?b" becomes "a%3Fb" and does not start a
    // query string.
    FacebookSdk::Current().GraphPost(PercentEncode(friendId) + "/apprequests",
                                     {{"action_type", "SEND"}, {"message", "Come play"}},
                                     Checked(std::move(callback)));
}

void FacebookManager::ShowAppRequestDialog(const std::string& message, const std::string& title,
                                           DoneCallback callback) {
    FacebookSdk::Current().SendAppRequest(message, title, Checked(std::move(callback)));
}

void FacebookManager::ShareLink(const std::string& url, DoneCallback callback) {
    FacebookSdk::Current().ShareLink(url, Checked(std::move(callback)));
}

bool FacebookManager::ShareToMessenger(const std::string& linkUrl, const std::string& imageUrl,
                                       const std::string& pageId, const std::string& title,
                                       const std::string& subTitle, const std::string& buttonText) {
    return CorvaneNativeBridge::FBMessagerShare(linkUrl, imageUrl, pageId, title, subTitle, buttonText);
}

// Adapts a plain yes-or-no callback to the SDK's signature. The callback may be empty; the result
// is still checked, so errors are reported and events raised all the same.
FacebookSdk::Callback FacebookManager::Checked(DoneCallback callback) {
    return Guard([this, callback](const std::optional<FacebookSdk::Result>& result) {
        Answer(callback, CheckGraphResult(result));
    });
}

bool FacebookManager::CheckGraphResult(const std::optional<FacebookSdk::Result>& result) const {
    // No result and a cancelled dialog are quiet failures: neither is reported or raises an event.
    if (!result || result->cancelled) return false;
    if (result->error.empty()) return true;

    // A refused request is no crash, and belongs to no request of the backend.
    ReportError("FacebookGraphAPIError",
                fmt::format("error : {0} result : {1}", result->error, result->body));
    // A body that does not parse becomes an empty failure, whose empty type matches nothing below,
    // so no event follows.
    const auto error = ParseJsonAs<GraphFailure>(result->body).value_or(GraphFailure()).error;
    const bool passwordChanged = error.code == "190" && error.subcode == "460";
    // With type "OAuthException", code "190" and subcode "460" the event is raised whatever the
    // flag says. With any other subcode it is raised only while ReauthFacebookAccessTokenCareCode
    // is false. The case is ignored because the literal is all lower case.
    if (EqualsIgnoreCase(error.type, "oauthexception") &&
        (passwordChanged || !ReauthFacebookAccessTokenCareCode))
        RaiseEvent<ReauthFacebookAccessTokenComfirmEvent>();
    return false;
}

}  // namespace brisko
