// Carries the results of one social login service to whoever waits for them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>

#include "session/social/user_login.h"

namespace brisko::Adaptix {

struct UserLoginResult {
    std::string pluginId;
    std::optional<UserInfo> userInfo;
    SDKError error;
};

using UserLoginCallback = std::function<void(const std::string& pluginId,
                                             const std::optional<UserInfo>& userInfo, const SDKError& error)>;

// Safe to use from any thread, since outside SDKs answer on their own.
class UserLoginEvent {
public:
    using Subscription = uint64_t;

    Subscription Subscribe(UserLoginCallback callback);
    void Unsubscribe(Subscription subscription);

    // Runs the subscribers of this moment, in order, on the calling thread.
    void Raise(const UserLoginResult& result) const;

private:
    mutable std::mutex mutex_;
    std::map<Subscription, UserLoginCallback> subscribers_;
    Subscription last_ = 0;
};

class UserLoginDispatcher {
public:
    static UserLoginDispatcher& GetInstance();

    void ProcessLoginOver(std::string pluginId, std::optional<UserInfo> userInfo, SDKError error);
    void ProcessLogoutOver(std::string pluginId, std::optional<UserInfo> userInfo, SDKError error);
    void ProcessRefreshUserInfoOver(std::string pluginId, std::optional<UserInfo> userInfo, SDKError error);
    void ProcessChangePermissionOver(std::string pluginId, std::optional<UserInfo> userInfo, SDKError error);
    void ProcessReauthAccessTokenOver(std::string pluginId, std::optional<UserInfo> userInfo, SDKError error);

    UserLoginEvent onLoginOver;
    UserLoginEvent onLogoutOver;
    UserLoginEvent onRefreshUserInfoOver;
    UserLoginEvent onChangePermissionOver;
    UserLoginEvent onReauthAccessTokenOver;
};

}  // namespace brisko::Adaptix
