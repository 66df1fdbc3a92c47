/*
 * Passes the results of login operations to subscribers. Each Process method bundles its three
 * arguments into one UserLoginResult and raises the event of its operation, which calls the
 * subscribers before it returns. The events number their subscriptions separately, so a
 * subscription must be ended on the event that gave it.
 */
#include "session/social/user_login_dispatcher.h"

#include "platform/engine/engine.h"

namespace brisko::Adaptix {

UserLoginEvent::Subscription UserLoginEvent::Subscribe(UserLoginCallback callback) {
    const std::scoped_lock lock(mutex_);
    // Numbers start at 1 and grow, and the map is sorted by them, so callbacks run in the order of
    // subscribing.
    subscribers_.emplace(++last_, std::move(callback));
    return last_;
}

void UserLoginEvent::Unsubscribe(Subscription subscription) {
    const std::scoped_lock lock(mutex_);
    subscribers_.erase(subscription);
}

void UserLoginEvent::Raise(const UserLoginResult& result) const {
    std::unique_lock lock(mutex_);
    // The callbacks run from a copy with the lock released, because a callback that subscribes or
    // unsubscribes would otherwise deadlock on the mutex. A callback removed after the copy may
    // still run, so what it uses must outlive a Raise in progress.
    const auto subscribers = subscribers_;
    lock.unlock();
    for (const auto& [subscription, callback] : subscribers)
        callback(result.pluginId, result.userInfo, result.error);
}

UserLoginDispatcher& UserLoginDispatcher::GetInstance() {
    return Engine::Current().Slot<UserLoginDispatcher>();
}

void UserLoginDispatcher::ProcessLoginOver(std::string pluginId, std::optional<UserInfo> userInfo,
                                           SDKError error) {
    onLoginOver.Raise({std::move(pluginId), std::move(userInfo), std::move(error)});
}

void UserLoginDispatcher::ProcessLogoutOver(std::string pluginId, std::optional<UserInfo> userInfo,
                                            SDKError error) {
    onLogoutOver.Raise({std::move(pluginId), std::move(userInfo), std::move(error)});
}

void UserLoginDispatcher::ProcessRefreshUserInfoOver(std::string pluginId, std::optional<UserInfo> userInfo,
                                                     SDKError error) {
    onRefreshUserInfoOver.Raise({std::move(pluginId), std::move(userInfo), std::move(error)});
}

void UserLoginDispatcher::ProcessChangePermissionOver(std::string pluginId, std::optional<UserInfo> userInfo,
                                                      SDKError error) {
    onChangePermissionOver.Raise({std::move(pluginId), std::move(userInfo), std::move(error)});
}

void UserLoginDispatcher::ProcessReauthAccessTokenOver(std::string pluginId, std::optional<UserInfo> userInfo,
                                                       SDKError error) {
    onReauthAccessTokenOver.Raise({std::move(pluginId), std::move(userInfo), std::move(error)});
}

}  // namespace brisko::Adaptix
