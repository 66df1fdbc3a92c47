// The account code's way to Facebook: logging in, and the friends, requests and shares of the Graph API.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/core/manager.h"
#include "platform/services/facebook_sdk.h"
#include "session/social/social_login_manager.h"

namespace brisko {

struct FacebookFriendInfoModel {
    std::string Id;
    std::string Name;
    std::string AvatarUrl;
    int AvatarHeight = 0;
    int AvatarWidth = 0;
    bool Is_sihouette = false;

    bool operator==(const FacebookFriendInfoModel&) const = default;
};

class FacebookManager : public Manager<FacebookManager>, public SocialLoginManager {
public:
    // The list is empty after any failure.
    using FriendsCallback = std::function<void(const std::vector<FacebookFriendInfoModel>&)>;
    using DoneCallback = std::function<void(bool succeeded)>;

    FacebookManager() : SocialLoginManager("facebook", &ILoginServices::Facebook) {}

    void ReauthFacebookToken(Callback callback) { Reauthorize(std::move(callback)); }
    // The server says that its authorisation has expired. The next login renews it.
    void OnFacebookAuthExpire() {}

    void GetPlayingFriends(FriendsCallback callback);
    void GetInvitableFriends(FriendsCallback callback);
    void SendAppRequest(const std::string& friendId, DoneCallback callback);
    void ShowAppRequestDialog(const std::string& message, const std::string& title, DoneCallback callback);
    void ShareLink(const std::string& url, DoneCallback callback);
    bool ShareToMessenger(const std::string& linkUrl, const std::string& imageUrl, const std::string& pageId,
                          const std::string& title, const std::string& subTitle,
                          const std::string& buttonText);

    // While set, only the error for a changed password asks for a new authorisation; else every OAuth error.
    bool ReauthFacebookAccessTokenCareCode = true;

private:
    std::vector<int> Permissions() const override;

    void GetFriends(const std::string& query, FriendsCallback callback);
    void EnsureDataAccess(DoneCallback callback);
    FacebookSdk::Callback Checked(DoneCallback callback);
    bool CheckGraphResult(const std::optional<FacebookSdk::Result>& result) const;
};

}  // namespace brisko
