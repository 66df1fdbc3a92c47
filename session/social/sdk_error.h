// The result of a plug-in operation, and the numbers that the login services share with their users.
#pragma once

#include <string>

namespace brisko::Adaptix {

namespace Constants {

// Success has to stay 0 here: SDKError starts out with it, and Failed() takes every other number
// for a failure.
inline constexpr int kErrorSuccess = 0;
inline constexpr int kErrorHasInProgress = 1;
inline constexpr int kErrorNetworkError = 2;
inline constexpr int kErrorUserCanceled = 3;
inline constexpr int kErrorParameterError = 4;
// SocialLoginManager also uses this when starting an operation throws, with the exception's text
// as the message.
inline constexpr int kErrorUnknown = 5;
inline constexpr int kErrorPluginMalformed = 6;
// What SocialLoginManager answers when the login service or its dispatcher is absent.
inline constexpr int kErrorNotSupported = 7;
inline constexpr int kErrorChannelError = 8;
inline constexpr int kErrorNotInitialize = 9;
inline constexpr int kErrorNotLogin = 10;
inline constexpr int kErrorTokenExpired = 11;
inline constexpr int kErrorTargetNotFound = 12;
inline constexpr int kErrorDelayed = 13;
inline constexpr int kErrorNotReady = 14;
inline constexpr int kErrorAppleCredentialsRevoked = 15;

inline constexpr int kLoginStatusNotLogin = 0;
inline constexpr int kLoginStatusGuestLogin = 1;
inline constexpr int kLoginStatusUserLogin = 2;
inline constexpr int kLoginStatusUnknown = 3;

inline constexpr int kUserPermissionLoginToken = 1;
inline constexpr int kUserPermissionBasicInfo = 2;
inline constexpr int kUserPermissionPublish = 3;
inline constexpr int kUserPermissionFriendList = 4;

}  // namespace Constants

struct SDKError {
    int err = Constants::kErrorSuccess;
    int channelErrno = 0;  // The outside SDK's own number.
    std::string errmsg = {};

    // Only err counts; a channelErrno other than 0 beside err 0 is no failure.
    bool Failed() const { return err != Constants::kErrorSuccess; }
    std::string ToString() const;
    bool operator==(const SDKError&) const = default;
};

}  // namespace brisko::Adaptix
