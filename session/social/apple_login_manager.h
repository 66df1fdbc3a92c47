// The account code's way to Sign in with Apple.
#pragma once

#include "framework/core/manager.h"
#include "session/social/social_login_manager.h"

namespace brisko {

class AppleLoginManager : public Manager<AppleLoginManager>, public SocialLoginManager {
public:
    AppleLoginManager() : SocialLoginManager("apple", &ILoginServices::Apple) {}

    bool IsCurrentPlatformSupported() const;
    // Whether there is an account left to bind.
    bool CanShowAppleLogin() const;
};

}  // namespace brisko
