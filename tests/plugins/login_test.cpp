#include "platform/engine/time.h"
#include "platform/services/apple_stand_in.h"
#include "platform/storage/preferences.h"
#include "plugins/login/apple_sign_in_plugin.h"
#include "session/storage/storage_brisko.h"
#include "session/storage/storage_common.h"
#include "tests/support/json_matchers.h"
#include "tests/support/plugins_test.h"

namespace brisko::Adaptix {
namespace {

using namespace testing;
using Result = FacebookSdk::Result;

constexpr int kBasic[] = {1, 2};

class LoginTest : public PluginsTest {
protected:
    // The one result that `event` carries because of `start`.
    UserLoginResult ResultOn(UserLoginEvent& event, const Action& start, int frames = 2) {
        // The listener writes into this local vector by reference, so the subscription must end
        // before the method returns; a later event would otherwise write to a vector that is gone.
        std::vector<UserLoginResult> heard;
        const auto subscription = event.Subscribe([&](auto id, auto user, auto error) {
            heard.push_back({id, user, error});
        });
        start();
        // With 0 frames the result has to arrive while `start` itself runs, which is how a test
        // proves that an answer is immediate.
        Step(frames);
        event.Unsubscribe(subscription);
        EXPECT_EQ(heard.size(), 1u);
        // The size check above doesn't stop the test, so at() is what turns a missing result into
        // an exception rather than an invalid read.
        return heard.at(0);
    }
};

class FacebookTest : public LoginTest {
protected:
    FacebookTest() { StartPlugins(); }

    static IUserLogin& Service() { return *Sdk().loginService; }
    static UserLoginDispatcher& Events() { return *Sdk().loginDispatcher; }
    UserLoginResult Login(std::vector<int> permissions = {1, 2}, int frames = 2) {
        return ResultOn(
            Events().onLoginOver, [&] { Service().Login(permissions); }, frames);
    }
    SDKError Reauth() {
        return ResultOn(Events().onReauthAccessTokenOver, [] { Service().ReauthToken(kBasic); }).error;
    }
    UserLoginResult Change() {
        return ResultOn(Events().onChangePermissionOver, [] { Service().ChangePermission(kBasic); });
    }
    UserLoginResult Refresh() {
        return ResultOn(Events().onRefreshUserInfoOver, [] { Service().RefreshUserInfo(); });
    }
};

TEST_F(FacebookTest, AsksOnlyWhenTheTokenIsStaleOrLacksAPermission) {
    Facebook().ScriptLogin("42", "secret-token");
    const auto first = Login();
    EXPECT_EQ(first.pluginId, "FaceBook");
    EXPECT_EQ(first.error, SDKError());
    EXPECT_EQ(first.userInfo->userToken, "secret-token");
    EXPECT_THAT(first.userInfo->userPermissions, ElementsAre(2));
    EXPECT_TRUE(Service().CheckLoggedIn());

    // Permission 2 was granted above, so the answer comes without any frame passing, and
    // LogInToRead still shows just the first call.
    EXPECT_EQ(Login({2}, 0).error, SDKError());
    EXPECT_THAT(Facebook().Calls("LogInToRead"), IsJson(R"([[["public_profile", "email"]]])"));
    // Permissions beyond the basic ones go through LogInToPublish instead. The list sent also
    // holds "public_profile", although 1 isn't among the three numbers passed.
    Login({4, 3, 2});
    EXPECT_THAT(Facebook().Calls("LogInToPublish"),
                IsJson(R"([[["public_profile", "email", "publish_actions", "user_friends"]]])"));
    // An expiry equal to the present moment already counts as expired, so the same basic login
    // that was covered before now asks a second time.
    Facebook().token->expiresUnixMs = Time::UnixMs();
    Login();
    EXPECT_EQ(Facebook().Calls("LogInToRead").size(), 2u);

    EXPECT_FALSE(ResultOn(
                     Events().onLogoutOver, [] { Service().Logout(); }, 0)
                     .userInfo);
    EXPECT_FALSE(Facebook().token);
    EXPECT_EQ(Service().GetUserLoginStatus(), Constants::kLoginStatusUnknown);
    EXPECT_FALSE(Logged("secret-token"));
}

TEST_F(FacebookTest, EachRefusalHasItsCode) {
    EXPECT_EQ(Login().error, (SDKError{8, -1, FacebookStandIn::kUnavailable}));
    // A cancelled result gives 3, a result with an error text gives 8, and no result at all gives
    // 5.
    const std::pair<std::optional<Result>, int> cases[] = {
        {Result{.cancelled = true}, 3}, {Result{.error = "no"}, 8}, {std::nullopt, 5}};
    for (const auto& [refusal, code] : cases) {
        Facebook().ScriptRefusal(refusal);
        // One scripted refusal serves all three operations, and they must agree on the code.
        // Braces evaluate their elements from left to right, so the operations run one after
        // another.
        EXPECT_THAT((std::array{Login().error.err, Reauth().err, Change().error.err}), Each(code));
    }
    EXPECT_FALSE(Service().CheckLoggedIn());
}

// After the refused request the earlier token is still valid, so Login reports success even though
// the user cancelled. Reauthorisation exists to renew the token, so there the cancellation is
// passed on as code 3.
TEST_F(FacebookTest, AValidTokenOutweighsACancelledLoginButNotACancelledReauthorisation) {
    Facebook().ScriptLogin("42", "token");
    Login();
    Facebook().ScriptRefusal(Result{.cancelled = true});
    EXPECT_EQ(Login({4}).error, SDKError());
    EXPECT_EQ(Reauth(), (SDKError{3, 0, "ReAuthCallback user canceled"}));
}

TEST_F(FacebookTest, TheProfileOutlastsAPermissionChangeButNotANewLogin) {
    // The email is deliberately a number. The refresh below must still succeed, taking the name
    // and leaving the email empty.
    Facebook().requestResult = {.body = R"({"name": "Ada Private", "email": 5})"};
    EXPECT_EQ(Refresh().error, (SDKError{10, 0, "should login first"}));
    Facebook().ScriptLogin("42", "token");
    EXPECT_EQ(Change().userInfo->userId, "42");
    EXPECT_EQ(Refresh().userInfo->email, "");
    // The name came from the refresh, not from this login, so finding it here shows that a
    // permission change keeps the profile it already has.
    EXPECT_EQ(Change().userInfo->userName, "Ada Private");
    Service().CheckLoggedIn();
    EXPECT_FALSE(Logged("Ada Private"));
    // Reauthorisation starts the user afresh: the name fetched earlier is empty afterwards.
    EXPECT_EQ(Reauth(), SDKError());
    EXPECT_EQ(Service().GetUserInfo()->userName, "");
}

TEST_F(FacebookTest, TheTimeScaleAlwaysComesBack) {
    Time::SetScale(0.5);
    for (const auto& [shown, scale] :
         {std::pair{true, 0.5}, {false, 0}, {false, 0}, {true, 0.5}, {true, 0.5}}) {
        Facebook().ReportShown(shown);
        Step();
        EXPECT_EQ(Time::Scale(), scale);
    }
}

// Of the two calls just the interstitial click is recorded; the banner impression leaves no app
// event.
TEST_F(FacebookTest, OnlyFullScreenAdsHaveAppEvents) {
    Service().LogAdEvent(AD_Type::Banner, AD_Event_Type::Impression);
    Service().LogAdEvent(AD_Type::Interstitial, AD_Event_Type::Click);
    EXPECT_THAT(Facebook().Calls("LogAppEvent"),
                IsJson(R"([["AdClick", 1.0, {"ad_type": "Interstitial"}]])"));
}

// Two devices share Facebook user "42". The first binds it to its player and uploads a flag; the
// second starts as a different player, binds the same user and must end up as the first player
// with that player's data.
TEST_F(FacebookTest, BindingAnAccountThatAnotherPlayerHasSwitchesToThatPlayer) {
    const auto bind = [&] { return Await([](auto done) { Account().BindFacebook(done); }); };
    ASSERT_TRUE(LogIn());
    EXPECT_FALSE(bind());
    EXPECT_EQ(Account().LastErrorMessage(), FacebookStandIn::kUnavailable);

    Facebook().ScriptLogin("42", "test-ada");
    ASSERT_TRUE(bind());
    EXPECT_TRUE(Account().HasBindFacebook());
    const uint64_t owner = Block<StorageCommon>().PlayerId();
    Block<StorageBrisko>().GuidedSpin.Set(true);
    // The second device gets an empty data folder, so the GuidedSpin flag can reach it only if it
    // was uploaded before the restart.
    Upload();

    dataFolder = temp / "second-phone";
    Restart();
    StartPlugins();
    Block<StorageCommon>().DeviceId.Set("second-phone");
    ASSERT_TRUE(Await([](auto done) { Account().LoginWithDeviceId("second-phone", done); }));
    // Without this check the test could pass trivially, with the second device already being the
    // same player before it binds.
    ASSERT_NE(Block<StorageCommon>().PlayerId(), owner);

    Facebook().ScriptLogin("42", "test-ada");
    ASSERT_TRUE(bind());
    EXPECT_EQ(Block<StorageCommon>().PlayerId(), owner);
    EXPECT_TRUE(Block<StorageBrisko>().GuidedSpin());
    EXPECT_FALSE(Logged("test-ada"));
}

// The plug-in is built here but not initialised, so a test can set `apple.supported` and the
// stored user before it calls Initialize.
class AppleTest : public LoginTest {
protected:
    using Code = AppleSignIn::ErrorCode;

    UserLoginResult Login() {
        return ResultOn(dispatcher->onLoginOver, [&] { plugin.Login({}); });
    }
    // Takes four frames rather than two because a quick login that isn't handled goes on to a full
    // login, which needs its own answer.
    UserLoginResult QuickLogin() {
        return ResultOn(
            dispatcher->onLoginOver, [&] { plugin.AttemptQuickLogin(); }, 4);
    }

    AppleStandIn& apple = StandInOf<AppleStandIn>();
    std::shared_ptr<UserLoginDispatcher> dispatcher = std::make_shared<UserLoginDispatcher>();
    // Declared after `dispatcher`, since members are initialised in order of declaration and this
    // one takes the dispatcher.
    AppleSignInPlugin plugin{dispatcher};
};

TEST_F(AppleTest, WhereThereIsNoSuchSignInALoginSaysSo) {
    plugin.Initialize();
    EXPECT_EQ(Login().error.err, Constants::kErrorNotSupported);
    EXPECT_THAT(apple.Operations(), IsEmpty());
}

TEST_F(AppleTest, SignsInAndRemembersTheUserBeyondLogout) {
    apple.supported = true;
    plugin.Initialize();
    EXPECT_EQ(plugin.GetUserLoginStatus(), 3);
    apple.login = AppleSignIn::Error{Code::Canceled, "closed"};
    EXPECT_EQ(Login().error, (SDKError{3, 0, "closed"}));
    apple.login = AppleSignIn::Error{Code::Failed, "broken"};
    EXPECT_EQ(Login().error, (SDKError{5, 0, "broken"}));

    apple.login =
        AppleSignIn::Credential{"ada", {{"secret-identity", "secret-code", "Ada", "ada@mail.example"}}};
    // A cancelled quick login ends with code 3 although a full login would now succeed;
    // NotHandled, below, does fall through to the full login and returns its credential.
    apple.quickLogin = AppleSignIn::Error{Code::Canceled};
    EXPECT_EQ(QuickLogin().error.err, 3);
    apple.quickLogin = AppleSignIn::Error{Code::NotHandled};
    const UserInfo user = QuickLogin().userInfo.value();
    // The user id "ada" doubles as the user token, while Apple's identity token and authorization
    // code have fields of their own.
    EXPECT_THAT(
        (std::array{user.userToken, user.userName, user.appleIdentityToken, user.appleAuthorizationCode}),
        ElementsAre("ada", "Ada", "secret-identity", "secret-code"));
    EXPECT_FALSE(Logged("secret-"));
    // Apple sends the name with the first sign-in only.
    apple.login = AppleSignIn::Credential{"ada", {{"identity", "code", "", ""}}};
    // The name from the first sign-in isn't filled in again: an empty name in the new credential
    // gives an empty userName.
    const UserInfo again = Login().userInfo.value();
    EXPECT_THAT((std::array{again.userName, again.appleIdentityToken, again.appleAuthorizationCode}),
                ElementsAre("", "identity", "code"));

    plugin.Logout();
    EXPECT_FALSE(plugin.CheckLoggedIn());
    EXPECT_EQ(Prefs().GetString("AppleUserId"), "ada");
}

TEST_F(AppleTest, TheStoredUserGoesOnlyWhenRevokedOrUnknown) {
    using enum AppleSignIn::CredentialState;
    apple.supported = true;
    // An answer that can't be had (nullopt) keeps the stored user, just as Authorized and
    // Transferred do, so a failed check doesn't forget anyone.
    const std::pair<std::optional<AppleSignIn::CredentialState>, bool> cases[] = {
        {Revoked, false}, {NotFound, false}, {Authorized, true}, {Transferred, true}, {std::nullopt, true}};
    for (const auto& [state, kept] : cases) {
        Prefs().SetString("AppleUserId", "ada");
        apple.credentialState = state;
        // Each case needs a new plug-in, because the stored user is checked during start-up; the
        // two frames give the answer time to arrive.
        AppleSignInPlugin started(dispatcher);
        started.Initialize();
        Step(2);
        EXPECT_EQ(Prefs().HasKey("AppleUserId"), kept);
    }
}

}  // namespace
}  // namespace brisko::Adaptix
