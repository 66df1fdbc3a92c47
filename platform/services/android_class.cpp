/*
 * Answers calls on the Android class by method name, in three stages. A table of constant answers
 * comes first, then two queries worked out on each call, then the actions that need one text
 * argument. A name found at no stage ends in an exception.
 */
#include "platform/services/android_class.h"

#include <map>
#include <stdexcept>

#include "platform/base/text.h"
#include "platform/engine/application.h"
#include "platform/system/desktop.h"
#include "platform/system/machine.h"
#include "platform/text/url.h"

namespace brisko {
namespace {

// "1.2.3" gives 10203.
int VersionCode() {
    // Each part shifts the earlier ones by two decimal digits: 1, then 1 * 100 + 2 = 102, then 102
    // * 100 + 3 = 10203. A part that is no number counts as 0 but keeps its place. A part above 99
    // carries over, so "1.100.0" and "2.0.0" both give 20000.
    int code = 0;
    for (const std::string& number : Split(Application::Version(), '.'))
        code = code * 100 + ParseNumber<int>(number).value_or(0);
    return code;
}

const std::map<std::string_view, AndroidValue>& FixedAnswers() {
    // Built at the first call and then kept, so the version answers stay as they were at that
    // moment. An empty {} means the method exists and returns nothing, unlike a name that is
    // absent here.
    static const std::map<std::string_view, AndroidValue> answers{
        {"initialize", {}},
        {"getVersionName", Application::Version()},
        {"getVersionCode", VersionCode()},
        {"getDeviceType", std::string("phone")},
        {"getIMEI", std::string()},
        {"getAndroidID", std::string()},
        {"getMacAddress", std::string()},
        {"isUserNotificationEnabled", false},
        {"openNotificationSetting", {}},
        {"RequestAppUpdate", {}},
        {"popupPrivacy", {}},
        {"isAppInstalled", false},
        {"isFacebookInstalled", false},
        {"FBMessagerShare", false},
        {"isFaceBookAccessTokenActive", true},
        {"isFacebookDataAccessExpired", false},
        {"reauthorizeFacebookDataAccess", {}},
        {"initSoundPool", {}},
        {"loadSound", -1},
        {"playSound", -1},
        {"stopSound", {}},
        {"pauseAllSound", {}},
        {"resumeAllSound", {}},
        {"releaseSoundPool", {}},
        {"testSound", {}},
        {"requestAndLoadInterstitialAd", {}},
        {"isInterstitialAdReady", false},
        {"tryShowInterstitialAd", {}},
    };
    return answers;
}

}  // namespace

AndroidValue DesktopAndroidClass::CallStatic(const std::string& method,
                                             const std::vector<AndroidValue>& arguments) {
    if (const auto fixed = FixedAnswers().find(method); fixed != FixedAnswers().end()) return fixed->second;
    if (method == "getDeviceId") return machine::UniqueDeviceId();
    if (method == "paste") return ClipboardText();

    // Run only in the branches that use it, so an unknown method gets its own error even without
    // arguments. A missing argument throws std::out_of_range, one that isn't a string
    // std::bad_variant_access.
    const auto text = [&] { return std::get<std::string>(arguments.at(0)); };
    if (method == "copy") {
        SetClipboardText(text());
    } else if (method == "openFacebookPage") {
        OpenUrl(text());
    } else if (method == "openTwitterPage") {
        OpenUrl("https://twitter.com/" + PercentEncode(text()));
    } else if (method == "openInstagramPage") {
        OpenUrl("https://www.instagram.com/" + PercentEncode(text()));
    } else {
        throw std::invalid_argument("the Android class has no method " + method);
    }
    return {};
}

}  // namespace brisko
