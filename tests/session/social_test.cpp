// The login dispatcher, the native bridge and Facebook's Graph calls.
#include "framework/audio/audio_manager.h"
#include "framework/events/sdk_events.h"
#include "platform/services/android_class.h"
#include "platform/services/facebook_stand_in.h"
#include "session/native/corvane_native_bridge.h"
#include "session/social/facebook_manager.h"
#include "tests/session/session_spies.h"
#include "tests/support/engine_test.h"

namespace brisko {
namespace {

using namespace Adaptix;
using testing::ElementsAre;

TEST(LoginDispatcher, ReachesTheSubscribersOfThatEventAndMoment) {
    UserLoginDispatcher dispatcher;
    std::string heard;
    const auto listener = [&](char name) { return [&heard, name](auto&&...) { heard += name; }; };
    // Declared before the first listener, which captures it by reference and needs the value
    // assigned further down.
    UserLoginEvent::Subscription second = 0;
    // Unsubscribes another listener in the middle of a dispatch. The first round still reaches it
    // and gives "ab", the second gives only "b", hence "abb". In the second round the subscription
    // is already gone, and removing it again must do no harm.
    dispatcher.onLoginOver.Subscribe([&](auto&&...) { dispatcher.onLoginOver.Unsubscribe(second); });
    second = dispatcher.onLoginOver.Subscribe(listener('a'));
    dispatcher.onLoginOver.Subscribe(listener('b'));
    dispatcher.onLogoutOver.Subscribe(listener('c'));

    dispatcher.ProcessLoginOver("id", {}, {});
    dispatcher.ProcessLoginOver("id", {}, {});
    // A different event, so none of the listeners may hear it. The logout listener stays silent
    // for the same reason.
    dispatcher.ProcessChangePermissionOver("id", {}, {});
    EXPECT_EQ(heard, "abb");
}

TEST(UserInfoText, IsDecodedAsFarAsItGoes) {
    // Decoding starts at index 1, so the fields run from "id" to the list of permissions. The x in
    // that list is no number and is dropped, leaving 1 and 3, and the text after the list is not
    // used.
    const std::vector<std::string> parts{"skipped", "id", "name", "token", "mail", "2", "1,x,3", "ignored"};
    const UserInfo whole = UserInfo::Decode(parts, 1).value();
    EXPECT_EQ(whole.email, "mail");
    EXPECT_EQ(whole.status, 2);
    EXPECT_THAT(whole.userPermissions, ElementsAre(1, 3));

    // Only the id and the name are left after the skipped part. Missing fields at the end are no
    // error.
    EXPECT_EQ(UserInfo::Decode(std::span(parts).first(3), 1)->userName, "name");
    // A start beyond the end gives an empty user, while a list without parts gives no user at all.
    EXPECT_EQ(UserInfo::Decode(parts, 99)->userId, "");
    EXPECT_FALSE(UserInfo::Decode({}, 0));
    // Starting at 0 shifts every field by one, so "mail" lands where the numeric status is
    // expected.
    EXPECT_THROW(UserInfo::Decode(parts, 0), std::invalid_argument);
}

// Notes every call, answers the two Facebook checks from its own fields and leaves the others to
// the desktop class.
struct AndroidSpy : DesktopAndroidClass {
    AndroidValue CallStatic(const std::string& method, const std::vector<AndroidValue>& arguments) override {
        calls.push_back(method);
        if (method == "isFaceBookAccessTokenActive") return tokenActive;
        // Reports the expiry once and then resets it, as if the renewal had worked. A lasting true
        // would make access look expired again after each renewal.
        if (method == "isFacebookDataAccessExpired") return std::exchange(dataAccessExpired, false);
        return DesktopAndroidClass::CallStatic(method, arguments);
    }

    std::vector<std::string> calls;
    bool tokenActive = true;
    bool dataAccessExpired = false;
};

class NativeBridge : public EngineTest {
protected:
    // Plugged in while the fixture is built, so even the very first bridge call of a test is
    // recorded.
    AndroidSpy& android = Port<IAndroidClass>::Plug<AndroidSpy>();
};

TEST_F(NativeBridge, InitialisesTheHostOnceAndSparesItMutedSounds) {
    CorvaneNativeBridge::PlaySound("click", false);
    AudioManager::Instance().SetSoundClose(true);
    // With sound closed the bridge answers -1 by itself, which is why the list below holds a
    // single playSound.
    EXPECT_EQ(CorvaneNativeBridge::PlaySound("click", false), -1);
    EXPECT_GT(CorvaneNativeBridge::GetVersionCode(), 0);
    // The first PlaySound brings the initialisation and the three facts with it. The version code
    // asked for later comes from those stored facts, so getVersionCode appears only once.
    EXPECT_THAT(android.calls,
                ElementsAre("initialize", "getVersionName", "getVersionCode", "getDeviceType", "playSound"));
}

TEST_F(NativeBridge, WithoutAHostTheFactsAreEmptyAndCallsFail) {
    Port<IAndroidClass>::Unplug();
    EXPECT_EQ(CorvaneNativeBridge::AndroidVersionName(), "");
    // The version name falls back to empty, but a question that needs the host has nothing to fall
    // back on and throws.
    EXPECT_THROW(CorvaneNativeBridge::IsFacebookInstalled(), std::runtime_error);
}

class FacebookGraph : public NativeBridge {
protected:
    std::vector<FacebookFriendInfoModel> Friends() {
        // The optional tells an answer with no friends from no answer yet, so the wait also ends
        // on an empty list.
        std::optional<std::vector<FacebookFriendInfoModel>> friends;
        FacebookManager::Instance().GetPlayingFriends([&](const auto& list) { friends = list; });
        EXPECT_TRUE(RunUntil([&] { return friends.has_value(); }));
        return friends.value();
    }

    FacebookStandIn& facebook = StandInOf<FacebookStandIn>();
};

TEST_F(FacebookGraph, RenewsDataAccessBeforeItListsFriends) {
    // The spy reports this expiry once. The token must be refreshed before the Graph request goes
    // out, as the order of operations below shows.
    android.dataAccessExpired = true;
    facebook.requestResult = {.body = R"({"data":[{"id":"7","name":"Ada",
        "picture":{"data":{"url":"u","height":50,"width":40,"is_silhouette":true}}}]})"};
    const int& renewed = CountEvents<ReauthFacebookDataAccessSuccessEvent>();

    EXPECT_THAT(Friends(), ElementsAre(FacebookFriendInfoModel{"7", "Ada", "u", 50, 40, true}));
    EXPECT_THAT(facebook.Operations(), ElementsAre("RefreshAccessToken", "RefreshAccessToken", "GraphGet"));
    EXPECT_EQ(renewed, 1);
}

TEST_F(FacebookGraph, OnlySomeErrorsAskForANewAuthorisation) {
    const AnalyticsSpy& analytics = AnalyticsSpy::Plug();
    const int& asked = CountEvents<ReauthFacebookAccessTokenComfirmEvent>();
    // Type, subcode, care flag and expected questions. Only an OAuthException can ask: with the
    // flag set it also needs subcode 460, and without the flag subcode 1 is enough. The other type
    // does not ask even with 460.
    const std::tuple<const char*, int, bool, int> cases[] = {{"OAuthException", 460, true, 1},
                                                             {"OAuthException", 1, true, 0},
                                                             {"OAuthException", 1, false, 1},
                                                             {"Other", 460, false, 0}};
    for (const auto& [type, subcode, careCode, expected] : cases) {
        // The counter runs on through all cases, so each case compares with its own starting
        // value.
        const int before = asked;
        FacebookManager::Instance().ReauthFacebookAccessTokenCareCode = careCode;
        facebook.requestResult = {
            .error = "400",
            .body = JsonText({{"error", {{"type", type}, {"code", 190}, {"error_subcode", subcode}}}})};
        // A refused request still calls back, with an empty list, or Friends would wait in vain.
        EXPECT_TRUE(Friends().empty());
        EXPECT_EQ(asked - before, expected) << type << subcode << careCode;
    }
    EXPECT_TRUE(analytics.exceptions.empty()) << "a refused request is no crash";
    ASSERT_EQ(analytics.errors.size(), 4u);
    using Error = std::pair<std::string, std::string>;
    EXPECT_EQ(analytics.errors.back(),
              Error("FacebookGraphAPIError", "error : 400 result : " + facebook.requestResult.body));
}

TEST_F(FacebookGraph, TheChecksOfTokenAndDataAccessReachAnalytics) {
    AnalyticsSpy& analytics = AnalyticsSpy::Plug();
    // An inactive token gives one event, expired data access behind an active token gives two, and
    // a healthy pair gives none.
    const std::tuple<bool, bool, std::vector<int>> activeExpiredAndEvents[] = {
        {false, false, {35}}, {true, true, {36, 37}}, {true, false, {}}};
    for (const auto& [active, expired, events] : activeExpiredAndEvents) {
        analytics.events.clear();
        android.tokenActive = active;
        // Has to be set in every round, because the spy clears it when asked.
        android.dataAccessExpired = expired;
        Friends();
        EXPECT_EQ(analytics.events, events) << active << expired;
    }
}

}  // namespace
}  // namespace brisko
