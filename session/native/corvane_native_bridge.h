// The facade over the maker's Android class. Main thread only.
//
// Without a host (no IAndroidClass plugged) the cached facts are empty and calls into it throw.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/screen.h"

namespace brisko::CorvaneSDK::CorvaneNativeBridge {

// Read from the host once, on first use.
const std::string& AndroidVersionName();
int AndroidVersionCode();
const std::string& AndroidDeviceType();
inline const std::string& GetVersionName() { return AndroidVersionName(); }
inline int GetVersionCode() { return AndroidVersionCode(); }
inline const std::string& getDeviceType() { return AndroidDeviceType(); }

// The device
inline ScreenOrientation GetScreenOrientation() { return Screen::Orientation(); }
int GetAndroidSDKVersion();
std::string getDeivceId();
std::string getIMEI();
std::string getAndroidID();
std::string getMacAddress();
void Copy(const std::string& text);
std::string Paste();
bool IsUserNotificationEnabled();
void OpenNotifycationSetting();
void RequestInAppUpdate();
// The node called `receiverNodeName` hears the user's choice.
void ShowPrivacy(const std::string& title, const std::string& message, const std::string& linkTitle,
                 const std::string& linkUrl, const std::string& agreeTitle, const std::string& cancelTitle,
                 const std::string& receiverNodeName);

// Other apps
bool IsAppInstalled(const std::string& packageName);
bool IsFacebookInstalled();
void OpenFacebookAndroid(const std::string& facebookUrl, const std::string& pageId);
void OpenTwitterAndroid(const std::string& name, const std::string& pageId);
void OpenInstagramAndroid(const std::string& name, const std::string& pageId);
bool FBMessagerShare(const std::string& linkUrl, const std::string& imageUrl, const std::string& pageId,
                     const std::string& title, const std::string& subTitle, const std::string& buttonText);
bool isFaceBookAccessTokenActive();
bool isFacebookDataAccessExpired();
// The callback hears 1 if data access is good again, else 0.
void ReauthorizeFacebookDataAccess(std::function<void(int)> callback);

// The host's sound pool
void InitSound(const std::string& path);
int LoadSound(const std::string& soundName);
// -1 while the user has turned sounds off.
int PlaySound(const std::string& soundName, bool loop);
void StopSound(int soundId);
void PauseAllSound();
void ResumeAllSound();
void ReleaseSoundPool();
void TestSound();

// The host's own interstitial
void RequestAndLoadInterstitialAd();
bool IsInterstitialAdReady();
void TryShowInterstitialAd();

// These have a meaning on iOS only.
inline void OpenSettingIOS() {}
inline void OpenAppStoreRate(const std::string& /*rateUrl*/) {}
inline void SaveDataToKeyChain(const std::string& /*key*/, const std::string& /*data*/) {}
inline std::string GetDataFromKeyChain(const std::string& /*key*/) { return {}; }
inline void ShowRateUsViewController(const std::string& /*url*/, const std::string& /*title*/,
                                     const std::string& /*message*/, const std::string& /*rateButtonText*/,
                                     const std::string& /*laterButtonText*/,
                                     const std::string& /*noButtonText*/,
                                     const std::string& /*receiverNodeName*/) {}
inline void RequestTrackingAuthorization(const std::string& /*receiverNodeName*/) {}
constexpr bool IsNotificationPermissionOpen() { return true; }
constexpr bool NeedTrackingAuthorization() { return false; }
constexpr int ATTStatus() { return -1; }
constexpr bool IOSSAvailableFourteenFive() { return false; }

}  // namespace brisko::CorvaneSDK::CorvaneNativeBridge

namespace brisko {
namespace CorvaneNativeBridge = CorvaneSDK::CorvaneNativeBridge;
}
