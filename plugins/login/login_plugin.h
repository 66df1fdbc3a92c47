// What the login services have in common: a user, and a dispatcher to report to.
#pragma once

#include <memory>

#include "platform/base/lifetime.h"
#include "session/social/user_login_dispatcher.h"

namespace brisko::Adaptix {

class LoginPlugin : public IUserLogin, public Lifetime {
public:
    explicit LoginPlugin(std::shared_ptr<UserLoginDispatcher> dispatcher)
        : dispatcher_(std::move(dispatcher)) {}

    void DisposePlugin(std::string_view) override { m_PluginDefine = {}; }
    std::optional<UserInfo> GetUserInfo() override { return user_; }
    int GetUserLoginStatus() override { return user_ ? user_->status : Constants::kLoginStatusUnknown; }

    void Logout() override {
        user_.reset();
        Raise(&UserLoginDispatcher::onLogoutOver);
    }

protected:
    using Event = UserLoginEvent UserLoginDispatcher::*;

    // With the present user, if any.
    void Raise(Event event, SDKError error = {}) const {
        (*dispatcher_.*event).Raise({m_PluginDefine.m_PluginName, user_, std::move(error)});
    }

    std::optional<UserInfo> user_;

private:
    std::shared_ptr<UserLoginDispatcher> dispatcher_;
};

}  // namespace brisko::Adaptix
