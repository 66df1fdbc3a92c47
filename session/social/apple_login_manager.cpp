/*
 * Decides whether Apple login can be offered: the account must have no Apple binding yet, and the
 * plugged login services must report support; without those services the answer is no.
 */
#include "session/social/apple_login_manager.h"

#include "platform/engine/port.h"
#include "session/account/account_manager.h"

namespace brisko {

bool AppleLoginManager::IsCurrentPlatformSupported() const {
    ILoginServices* services = Port<ILoginServices>::Get();
    return services && services->IsAppleSignInSupported();
}

bool AppleLoginManager::CanShowAppleLogin() const {
    return !AccountManager::Instance().HasBindApple() && IsCurrentPlatformSupported();
}

}  // namespace brisko
