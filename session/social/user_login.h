// A social login service, and the user record that it reports.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "session/social/sdk_error.h"
#include "session/social/service_provider.h"

namespace brisko::Adaptix {

// Defined by the ads stack.
enum class AD_Type;
enum class AD_Event_Type;

struct UserInfo {
    std::string userId = {};
    std::string userName = {};
    std::string userToken = {};
    std::string email = {};
    int status = Constants::kLoginStatusNotLogin;
    std::vector<int> userPermissions = {};
    std::string appleIdentityToken = {};
    std::string appleAuthorizationCode = {};

    // Reads id, name, token, e-mail, status and permissions, as far as `parts` goes. Nothing comes of
    // no parts; a status that is not a number throws std::invalid_argument.
    static std::optional<UserInfo> Decode(std::span<const std::string> parts, size_t startIndex);
};

// Results go out through the service's UserLoginDispatcher.
class IUserLogin : public IServiceProvider {
public:
    virtual std::optional<UserInfo> GetUserInfo() = 0;
    virtual int GetUserLoginStatus() = 0;
    virtual void Login(std::span<const int> allPermission) = 0;
    virtual void ReauthToken(std::span<const int> allPermission) = 0;
    virtual bool CheckLoggedIn() = 0;
    virtual void RefreshUserInfo() = 0;
    virtual void ChangePermission(std::span<const int> allPermission) = 0;
    virtual void Logout() = 0;
    virtual void LogAdEvent(AD_Type adType, AD_Event_Type eventType) = 0;
};

}  // namespace brisko::Adaptix
