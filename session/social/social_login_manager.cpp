/*
 * Runs login, logout and reauthorisation on a service that is looked up anew each time, and brings
 * the result to the one stored callback. Run stores the callback, subscribes to the dispatcher and
 * starts the operation. Results come back through ResultHandler, which posts them to the engine,
 * where OnResult logs them and answers. Failures found in Run take the same road, so callers have
 * a single path to handle.
 */
#include "session/social/social_login_manager.h"

#include "framework/core/debug_util.h"
#include "platform/engine/port.h"

namespace brisko {

using namespace Adaptix;

bool SocialLoginManager::IsLoggedIn() const {
    IUserLogin* login = FindService().login;
    return login && login->CheckLoggedIn();
}

std::optional<UserInfo> SocialLoginManager::GetUserInfo() {
    IUserLogin* login = FindService().login;
    if (!login) return std::nullopt;
    // The empty callback leaves one that is already waiting in place. Login comes back to
    // GetUserInfo only for a user who is logged in, so the two do not call each other endlessly.
    if (!login->CheckLoggedIn()) Login({});
    return login->GetUserInfo();
}

std::optional<UserInfo> SocialLoginManager::Login(Callback callback) {
    if (IsLoggedIn()) return GetUserInfo();
    Run(Operation::Login, std::move(callback), [this](IUserLogin& login) { login.Login(Permissions()); });
    return std::nullopt;
}

void SocialLoginManager::LogOut(Callback callback) {
    Run(Operation::Logout, std::move(callback), &IUserLogin::Logout);
}

void SocialLoginManager::Reauthorize(Callback callback) {
    Run(Operation::Reauthorize, std::move(callback),
        [this](IUserLogin& login) { login.ReauthToken(Permissions()); });
}

ILoginServices::Service SocialLoginManager::FindService() const {
    ILoginServices* services = Port<ILoginServices>::Get();
    return services ? (services->*getter_)() : ILoginServices::Service();
}

void SocialLoginManager::Run(Operation operation, Callback callback,
                             const std::function<void(IUserLogin&)>& start) {
    // Stored before any check, so that an early failure reaches it too. An empty callback keeps
    // the one that waits; a new one replaces it.
    if (callback) callback_ = std::move(callback);
    const auto fail = [&](int code, const char* message) {
        ResultHandler(operation)({}, std::nullopt, {.err = code, .errmsg = message});
    };
    const auto [login, dispatcher] = FindService();
    if (!login || !dispatcher)
        return fail(Constants::kErrorNotSupported, "the login service is not available");

    // Not sooner: the plug-in layer may start after this manager was made.
    if (std::exchange(subscribed_, dispatcher) != dispatcher) {
        // Done once per dispatcher: subscribed_ remembers the last one, so a second operation on
        // it adds no handlers, while a different dispatcher gets its own. It comes before the
        // start, so that a result raised during the start is heard.
        dispatcher->onLoginOver.Subscribe(ResultHandler(Operation::Login));
        dispatcher->onLogoutOver.Subscribe(ResultHandler(Operation::Logout));
        dispatcher->onReauthAccessTokenOver.Subscribe(ResultHandler(Operation::Reauthorize));
    }
    try {
        start(*login);
    } catch (const std::exception& error) {
        fail(Constants::kErrorUnknown, error.what());
    }
}

// The handler may run on any thread.
SocialLoginManager::Callback SocialLoginManager::ResultHandler(Operation operation) {
    const std::function deliver = [this, operation](const UserLoginResult& result) {
        OnResult(operation, result);
    };
    return [deliver = Guard(deliver)](const std::string& pluginId, const std::optional<UserInfo>& userInfo,
                                      const SDKError& error) {
        // The parameters are references that need not outlive this call, so the posted task
        // carries its own copies in a UserLoginResult.
        Engine::Current().Post(
            [deliver = deliver, result = UserLoginResult{pluginId, userInfo, error}]() mutable {
                deliver(result);
            });
    };
}

// The operation only chooses the log line; the waiting callback gets the same three values for
// each kind.
void SocialLoginManager::OnResult(Operation operation, const UserLoginResult& result) {
    const std::string outcome = result.error.Failed() ? "失败" + result.error.errmsg : "成功";
    if (operation != Operation::Login) {
        DebugUtil::Log("{0}{1}{2}", operation == Operation::Logout ? "解绑" : "重新绑定", name_, outcome);
    } else if (result.error.Failed() || !result.userInfo) {
        DebugUtil::Log("{0}登录{1}", name_, outcome);
    } else {
        DebugUtil::Log("{0}登录{1} pluginId = {2} userId = {3} userName = {4}", name_, outcome,
                       result.pluginId, result.userInfo->userId, result.userInfo->userName);
    }
    CallOnce(callback_, result.pluginId, result.userInfo, result.error);
}

}  // namespace brisko
