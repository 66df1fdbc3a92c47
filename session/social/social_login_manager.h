// What the Facebook and the Apple manager share: one waiting callback, answered on the main thread.
#pragma once

#include <string_view>
#include <vector>

#include "platform/base/lifetime.h"
#include "session/ports.h"
#include "session/social/user_login_dispatcher.h"

namespace brisko {

// A service that is absent counts as logged out, and its operations end with an error.
class SocialLoginManager : public virtual Lifetime {
public:
    using Callback = Adaptix::UserLoginCallback;

    bool IsLoggedIn() const;
    // Starts a login first if there is none.
    std::optional<Adaptix::UserInfo> GetUserInfo();
    // A user who is logged in already is returned at once, and `callback` is never called.
    std::optional<Adaptix::UserInfo> Login(Callback callback);
    void LogOut(Callback callback);

    // Whether a callback waits for a result. A new one would take its place.
    bool IsWaiting() const { return static_cast<bool>(callback_); }

protected:
    using ServiceGetter = ILoginServices::Service (ILoginServices::*)();
    // `name` is for the log.
    SocialLoginManager(std::string_view name, ServiceGetter getter) : name_(name), getter_(getter) {}

    virtual std::vector<int> Permissions() const { return {}; }
    void Reauthorize(Callback callback);

private:
    enum class Operation { Login, Logout, Reauthorize };

    ILoginServices::Service FindService() const;
    void Run(Operation operation, Callback callback, const std::function<void(Adaptix::IUserLogin&)>& start);
    Callback ResultHandler(Operation operation);
    void OnResult(Operation operation, const Adaptix::UserLoginResult& result);

    std::string_view name_;
    ServiceGetter getter_;
    const Adaptix::UserLoginDispatcher* subscribed_ = nullptr;
    Callback callback_;
};

}  // namespace brisko
