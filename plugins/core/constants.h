// The numbers and names that the plug-in layer shares. The error codes, login states and permissions are
// with SDKError.
#pragma once

#include <array>
#include <string_view>

#include "session/social/sdk_error.h"

namespace brisko::Adaptix::Constants {

inline constexpr int kUnknownService = 0;
inline constexpr int kOSUtilService = 1;
inline constexpr int kUserLoginService = 3;
inline constexpr int kAdsService = 4;
inline constexpr int kDataStatService = 5;
inline constexpr int kLogService = 6;

// Between the fields of a record sent as text, and between the parts of a native message.
inline constexpr char kStructDelimiter = '\x01';
inline constexpr char kNativeMessageDelimiter = '\x02';
inline constexpr const char* kMessageReceiverName = "__PLUGIN_RECEIVER__";
inline constexpr const char* kMessageReceiverMethod = "OnPluginMessage";

inline constexpr int kMessageTypeLoginOver = 1;
inline constexpr int kMessageTypeLogoutOver = 2;
inline constexpr int kMessageTypeRefreshUserInfoOver = 3;
inline constexpr int kMessageTypeChangePermissionOver = 4;
inline constexpr int kMessageTypeAdsLoaded = 10;
inline constexpr int kMessageTypeAdsWatched = 11;
inline constexpr int kMessageTypeAdsPlayFinished = 12;
inline constexpr int kMessageTypeAdsAvailabilityChanged = 13;
inline constexpr int kMessageTypeNetworkStatusChanged = 14;

inline constexpr int kAdsTypeUnknown = 0;
inline constexpr int kAdsTypeInterstitial = 1;
inline constexpr int kAdsTypeRewardVideo = 2;
inline constexpr int kAdsTypeCrossPromotion = 3;
inline constexpr int kAdsTypeBanner = 4;
inline constexpr int kAdsTypeOfferWall = 5;
inline constexpr int kAdsTypeCount = 6;

inline constexpr const char* kEventTypeLogin = "login";
inline constexpr const char* kEventTypeLaunch = "launchApp";

inline constexpr int kUrgentLevelCrash = 1;
inline constexpr int kUrgentLevelError = 2;
inline constexpr int kUrgentLevelWarning = 3;
inline constexpr int kUrgentLevelDefect = 4;

inline constexpr int kNetworkStatusUnknown = 0;
inline constexpr int kNetworkStatusNoNetwork = 1;
inline constexpr int kNetworkStatusCellular = 2;
inline constexpr int kNetworkStatusWifi = 3;

inline constexpr int kSocialPrivacyEveryone = 1;
inline constexpr int kSocialPrivacyFriendOnly = 2;
inline constexpr int kSocialPrivacyMeOnly = 3;

// The keys of the plug-in configuration.
inline constexpr const char* Admob = "Admob";
inline constexpr const char* AdColony = "AdColony";
inline constexpr const char* Audience = "AudienceNetWork";
inline constexpr const char* Chartboost = "Chartboost";
inline constexpr const char* AppLovin = "AppLovin";
inline constexpr const char* Adjust = "Adjust";
inline constexpr const char* IronSource = "IronSource";
inline constexpr const char* EngineAds = "EngineAds";
inline constexpr const char* FaceBook = "FaceBook";
inline constexpr const char* FireBase = "FireBase";
inline constexpr const char* OneSignal = "OneSignal";
inline constexpr const char* MAX = "MAX";
inline constexpr const char* Apple = "Apple";
inline constexpr const char* Tapjoy = "Tapjoy";
inline constexpr const char* APT = "AndroidPerformanceTuner";

inline constexpr const char* kPluginVersion = "1.0";

inline constexpr float GLOBAL_AD_REQUEST_CD = 30;  // seconds
inline constexpr std::array<std::string_view, 2> Placements = {"InTheMap", "GameFailed"};

}  // namespace brisko::Adaptix::Constants
