/*
 * Forwards calls by method name to static methods of the Android host class and unpacks its
 * answers into C++ types. Nearly everything runs through Call, which gets the host from Host();
 * that first makes the cached Facts, so the host has been sent "initialize" before it receives
 * another method. The version name, version code and device type are read in that same step and
 * later served from the cache. PlaySound also asks the audio settings, and renewing Facebook data
 * access goes on into the Facebook SDK.
 */
#include "session/native/corvane_native_bridge.h"

#include <stdexcept>

#include "framework/audio/audio_manager.h"
#include "framework/core/debug_util.h"
#include "platform/engine/port.h"
#include "platform/services/android_class.h"
#include "platform/services/facebook_sdk.h"

namespace brisko::CorvaneSDK::CorvaneNativeBridge {
namespace {

// Making it is what initialises the host.
struct Facts {
    // Without a host the constructor leaves early and the defaults stay: two empty strings and
    // version code 0. With one, "initialize" has to come first, as the three questions after it go
    // to the class it sets up.
    Facts() {
        IAndroidClass* host = Port<IAndroidClass>::Get();
        if (!host) return;
        host->CallStatic("initialize", {});
        versionName = std::get<std::string>(host->CallStatic("getVersionName", {}));
        versionCode = std::get<int>(host->CallStatic("getVersionCode", {}));
        deviceType = std::get<std::string>(host->CallStatic("getDeviceType", {}));
    }

    std::string versionName;
    int versionCode = 0;
    std::string deviceType;
};

// Kept in a slot of the current engine, not in a static, so the references handed out below point
// into that engine's copy.
const Facts& TheFacts() { return Engine::Current().Slot<Facts>(); }

// TheFacts() is called for its side effect alone: it gets the host initialised before the
// reference leaves here. The port is looked up again on each call and no pointer is kept.
IAndroidClass& Host() {
    TheFacts();
    if (IAndroidClass* host = Port<IAndroidClass>::Get()) return *host;
    throw std::runtime_error("there is no Android host");
}

// Result must be the very type the host answers with, as std::get converts nothing and throws on a
// mismatch. Call<bool>("isAppInstalled", packageName) sends a list of one value and takes a bool
// out of the answer; Call("copy", text) drops the answer.
template <class Result = void>
Result Call(const char* method, const auto&... arguments) {
    const AndroidValue answer = Host().CallStatic(method, {arguments...});
    if constexpr (!std::is_void_v<Result>) return std::get<Result>(answer);
}

using Text = const std::string&;

}  // namespace

const std::string& AndroidVersionName() { return TheFacts().versionName; }
int AndroidVersionCode() { return TheFacts().versionCode; }
const std::string& AndroidDeviceType() { return TheFacts().deviceType; }

int GetAndroidSDKVersion() { return Host().ApiLevel(); }
// The host finds the method by the quoted name, so that spelling counts and may differ from the
// C++ name, as it does here.
std::string getDeivceId() { return Call<std::string>("getDeviceId"); }
std::string getIMEI() { return Call<std::string>("getIMEI"); }
std::string getAndroidID() { return Call<std::string>("getAndroidID"); }
std::string getMacAddress() { return Call<std::string>("getMacAddress"); }
void Copy(Text text) { Call("copy", text); }
std::string Paste() { return Call<std::string>("paste"); }
bool IsUserNotificationEnabled() { return Call<bool>("isUserNotificationEnabled"); }
void OpenNotifycationSetting() { Call("openNotificationSetting"); }
void RequestInAppUpdate() { Call("RequestAppUpdate"); }

void ShowPrivacy(Text title, Text message, Text linkTitle, Text linkUrl, Text agreeTitle, Text cancelTitle,
                 Text receiverNodeName) {
    // The host receives these by position. All seven are strings, so two that change places would
    // still compile.
    Call("popupPrivacy", title, message, linkTitle, linkUrl, agreeTitle, cancelTitle, receiverNodeName);
}

bool IsAppInstalled(Text packageName) { return Call<bool>("isAppInstalled", packageName); }
bool IsFacebookInstalled() { return Call<bool>("isFacebookInstalled"); }
void OpenFacebookAndroid(Text facebookUrl, Text pageId) { Call("openFacebookPage", facebookUrl, pageId); }
void OpenTwitterAndroid(Text name, Text pageId) { Call("openTwitterPage", name, pageId); }
void OpenInstagramAndroid(Text name, Text pageId) { Call("openInstagramPage", name, pageId); }
bool isFaceBookAccessTokenActive() { return Call<bool>("isFaceBookAccessTokenActive"); }
bool isFacebookDataAccessExpired() { return Call<bool>("isFacebookDataAccessExpired"); }

bool FBMessagerShare(Text linkUrl, Text imageUrl, Text pageId, Text title, Text subTitle, Text buttonText) {
    return Call<bool>("FBMessagerShare", linkUrl, imageUrl, pageId, title, subTitle, buttonText);
}

// The steps run in a chain: the host's call, a first token refresh, a second one started from the
// first one's answer, and only then the question whether access is still expired. Neither
// refresh's own result is looked at; the expiry check alone decides between 1 and 0. An empty
// callback is allowed.
void ReauthorizeFacebookDataAccess(std::function<void(int)> callback) {
    Call("reauthorizeFacebookDataAccess");
    FacebookSdk::Current().RefreshAccessToken([callback](const auto&) {
        FacebookSdk::Current().RefreshAccessToken([callback](const auto&) {
            if (callback) callback(isFacebookDataAccessExpired() ? 0 : 1);
        });
    });
}

void InitSound(Text path) {
    DebugUtil::Log("JJJJ initing Sound");
    Call("initSoundPool", path);
}

int PlaySound(Text soundName, bool loop) {
    // With sounds closed the host is not even looked up, so this answers -1 where the other sound
    // calls would throw for want of a host.
    return AudioManager::Instance().SoundClose() ? -1 : Call<int>("playSound", soundName, loop);
}

int LoadSound(Text soundName) { return Call<int>("loadSound", soundName); }
void StopSound(int soundId) { Call("stopSound", soundId); }
void PauseAllSound() { Call("pauseAllSound"); }
void ResumeAllSound() { Call("resumeAllSound"); }
void ReleaseSoundPool() { Call("releaseSoundPool"); }
void TestSound() { Call("testSound"); }

void RequestAndLoadInterstitialAd() { Call("requestAndLoadInterstitialAd"); }
bool IsInterstitialAdReady() { return Call<bool>("isInterstitialAdReady"); }
void TryShowInterstitialAd() { Call("tryShowInterstitialAd"); }

}  // namespace brisko::CorvaneSDK::CorvaneNativeBridge
