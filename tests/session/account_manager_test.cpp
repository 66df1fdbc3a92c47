/*
 * Drives the account manager through device logins and through Facebook and Apple logins against a
 * test server and a controlled clock. A typical test logs in, changes stored preferences or the
 * server's behaviour, restarts the session and checks the resulting status, events and requests.
 * Outside logins are played by LoginDialog, which holds its result back until the test closes it,
 * and SocialLogin runs the same tests once for each provider. Restarting matters in many tests
 * because the first status is worked out from what was stored.
 */
#include <thread>

#include "platform/storage/preferences.h"
#include "proto/account.pb.h"
#include "session/social/facebook_manager.h"
#include "session/storage/ciphered_prefs.h"
#include "session/storage/storage_common.h"
#include "session/storage/storage_games.h"
#include "tests/session/session_spies.h"
#include "tests/support/session_test.h"

namespace brisko {
namespace {

using namespace Adaptix;
using testing::ElementsAre;

// Gives the login tests a short way to the common storage block and serves as the base of
// SocialLogin.
class DeviceLogin : public SessionTest {
protected:
    static StorageCommon& Common() { return Block<StorageCommon>(); }
};

TEST_F(DeviceLogin, SendsWhatIsKnownAndStoresWhatItLearns) {
    struct Configuration : ISessionConfiguration {
        std::string GetGroups() override { return "old"; }
        void SetGroupId(const std::string& id) override { group = id; }
        void OnLoginSuccess() override { ++logins; }
        std::string group;
        int logins = 0;
    };
    // Plug hands back the plugged object itself, so its group and login count can be read after
    // the session has changed them.
    const auto& configuration = Port<ISessionConfiguration>::Plug<Configuration>();
    const AnalyticsSpy& analytics = AnalyticsSpy::Plug();
    server.EditKnobs([](Knobs& knobs) { knobs.testGroup = "new"; });
    StartSession();
    Common().Gaid.Set("gaid");
    Common().Country.Set("DE");
    // This entry stands for data left from before anyone logged in. The first login must drop it,
    // whereas the entry added later for the same player has to survive.
    Common().Extensions.Set("of", "nobody");

    ASSERT_TRUE(LogIn());
    const pb::CLogin request = Received<pb::CLogin>().at(0);
    EXPECT_EQ(request.gps_adid(), "gaid");
    EXPECT_EQ(request.group_id(), "old");
    EXPECT_EQ(request.platform(), pb::PLATFORM_GOOGLE);
    EXPECT_EQ(configuration.group, "new");
    // The country set beforehand outlives the login, while the region, which was not set, is
    // filled in by it.
    EXPECT_EQ(Common().Country(), "DE");
    EXPECT_EQ(Common().Region(), "CA");
    EXPECT_TRUE(Common().Extensions.empty());
    // ElementsAre checks the exact sequence, so an extra, missing or reordered analytics event
    // fails here.
    EXPECT_THAT(analytics.events, ElementsAre(1, 2, 28, 30, 25, 26));

    ASSERT_TRUE(LogIn());
    EXPECT_EQ(configuration.logins, 2);
    Common().Extensions.Set("of", "this player");
    // Clearing the account forces a complete login, yet the same player comes back, so the
    // extensions must be kept.
    Account().Clear();
    ASSERT_TRUE(LogIn());
    EXPECT_FALSE(Common().Extensions.empty());
}

TEST_F(DeviceLogin, TokensAreNeitherStoredInTheClearNorLogged) {
    ASSERT_TRUE(LogIn());
    // Each token is read in two ways: CipheredPrefs must return the real value, while the raw
    // preference under the same key must hold something else.
    for (const auto& [key, token] :
         {std::pair("token", Account().Token()), {"refreshToken", Account().RefreshToken()}}) {
        EXPECT_EQ(CipheredPrefs::Get(key), token);
        EXPECT_NE(Prefs().GetString(key), token);
        EXPECT_FALSE(Logged(token));
    }
}

TEST_F(DeviceLogin, TheStoredTokensDecideTheFirstStatus) {
    const std::string future = std::to_string(kStartUnixMs + 1), now = std::to_string(kStartUnixMs);
    // LOGIN needs an access token and an expiry later than now; an expiry equal to now already
    // counts as past, and so does text that is not a number. Failing that, a refresh token gives
    // TOKEN_EXPIRED, as in the fourth row where only the access token is missing. With neither way
    // open the status is LOGOUT.
    const std::tuple<std::string, std::string, std::string, LoginStatus> cases[] = {
        {"t", "", future, LoginStatus::LOGIN},
        {"t", "r", now, LoginStatus::TOKEN_EXPIRED},
        {"t", "r", "garbage", LoginStatus::TOKEN_EXPIRED},
        {"", "r", future, LoginStatus::TOKEN_EXPIRED},
        {"t", "", now, LoginStatus::LOGOUT},
    };
    for (const auto& [token, refreshToken, expiry, status] : cases) {
        CipheredPrefs::Set("token", token);
        CipheredPrefs::Set("refreshToken", refreshToken);
        Prefs().SetString("tokenExpire", expiry);
        // The status is derived while the session starts, so the stored values only take effect
        // after a restart.
        Restart();
        EXPECT_EQ(Account().loginStatus(), status) << token << ',' << refreshToken << ',' << expiry;
    }
}

TEST_F(DeviceLogin, ASecondLoginFailsWhileTheFirstCarriesOn) {
    StartSession();
    // Nothing waits for this login, so it is still under way when LogIn asks for another. The
    // second is refused without sending a request, which is why one CLogin is counted.
    Account().Login({});
    EXPECT_FALSE(LogIn());
    EXPECT_TRUE(Account().HasLogin());
    EXPECT_EQ(server.Count("CLogin"), 1u);
}

// With an expired token the relogin starts on the first frame, before the start-up asks to log in.
TEST_F(DeviceLogin, ALoginDuringTheReloginAnswersWithItsOutcomeOnceTheCloudSaveIsSettled) {
    // The relogin is stopped at the login request, at the fetch of the cloud save, and at a login
    // the server will refuse. The callback has to wait in all three cases.
    const std::pair<std::string, bool> heldAndRefused[] = {
        {"CLogin", false}, {"CGetProfile", false}, {"CLogin", true}};
    for (const auto& [held, refused] : heldAndRefused) {
        SCOPED_TRACE(held + (refused ? " refused" : ""));
        ASSERT_TRUE(LogIn());
        // An expiry equal to the present moment counts as expired, so the restart begins with
        // TOKEN_EXPIRED and goes through the refresh token.
        Prefs().SetString("tokenExpire", std::to_string(clock->UnixMs()));
        Restart();
        server.ClearRequests();
        server.Inject({.route = held, .kind = Fault::Hold});
        // With true the server turns down the refresh token as well, so the relogin itself fails.
        if (refused) server.ExpireTokens(true);
        StartSession();
        ASSERT_TRUE(RunUntilServerHas(held));

        std::optional<bool> result;
        bool fetchOpen = false;
        Account().Login([&](bool succeeded) {
            result = succeeded;
            // The lock is sampled inside the callback, because by the time the test looks again it
            // could have been released.
            fetchOpen = Storage().IsSyncLocked();
        });
        Step(10);
        EXPECT_FALSE(result.has_value()) << "answered before the relogin had ended";
        server.Release();
        ASSERT_TRUE(RunUntil([&] { return result.has_value(); }));
        EXPECT_EQ(*result, !refused);
        EXPECT_FALSE(fetchOpen);
        RunUntilIdle();
        EXPECT_EQ(server.Count("CLogin"), 1u);
        // One CLogin carrying a refresh token shows that the caller's login joined the relogin
        // instead of sending its own.
        EXPECT_NE(Received<pb::CLogin>().at(0).refresh_token(), "");
    }
}

TEST_F(DeviceLogin, AutoLoginRecoversFromAMissingOrRefusedRefreshToken) {
    for (const bool missing : {true, false}) {
        ASSERT_TRUE(LogIn());
        if (missing) Prefs().DeleteKey("refreshToken");
        Restart();
        ASSERT_TRUE(LogIn());
        // Held by reference, so the count keeps following events raised after this line.
        const int& otherDevice = CountEvents<AccountLoginOtherDeviceEvent>();

        server.ExpireTokens(true);
        // The heartbeat carries a token the server now rejects, and that rejection is what sets
        // the logout in motion.
        Api().HeartBeat();
        ASSERT_TRUE(RunUntil([] { return Account().loginStatus() == LoginStatus::LOGOUT; }));
        RunUntilIdle();
        // Only a refresh token that was sent and refused is reported as a login on another device.
        // When none is stored, the account is logged out without that event.
        EXPECT_EQ(otherDevice, missing ? 0 : 1);
        // The automatic login is not due yet after 20 but has happened by 20 + 11 = 31, so the two
        // steps enclose its delay. Changing that delay means changing both.
        Step(1, 20);
        EXPECT_EQ(Account().loginStatus(), LoginStatus::LOGOUT);
        Step(1, 11);
        RunUntilIdle();
        EXPECT_TRUE(Account().HasLogin());
    }
}

TEST_F(DeviceLogin, FaultyListenersCostNeitherTheCloudSaveNorTheCallback) {
    expectExceptions = true;
    ThrowOn<LoginEvent>();
    ThrowOn<ProfileReplacedEvent>();
    ThrowOn<ProfileResolvedEvent>();
    ASSERT_TRUE(LogIn());
    const auto conflictAndLogIn = [&] {
        // Raising the version behind the client's back makes the server's save differ from the
        // local one, so the next login meets a conflict.
        server.EditPlayer([](Player& player) { player.save.value().version += 100; });
        Account().Clear();
        return LogIn();
    };
    EXPECT_TRUE(conflictAndLogIn());

    Restart();
    // With a throwing conflict listener nobody can be relied on to settle the conflict, so the
    // login reports failure and the conflict must not stay open.
    ThrowOn<ProfileConflictEvent>();
    EXPECT_FALSE(conflictAndLogIn());
    EXPECT_FALSE(Storage().InConflict());
}

TEST_F(DeviceLogin, ActiveDaysAreCountedByTheUtcCalendar) {
    StartSession();
    // The date changes between 11 and 12 hours after the start, so 12 counts as the second day. At
    // 60 hours one calendar day has been skipped: the total goes up to 3, but the run starts again
    // at 1. Setting the clock back to 0 changes neither count.
    const std::tuple<int, uint32_t, uint32_t> hoursTotalAndRun[] = {
        {0, 1, 1}, {11, 1, 1}, {12, 2, 2}, {60, 3, 1}, {0, 3, 1}};
    for (const auto& [hours, total, run] : hoursTotalAndRun) {
        clock->SetUnixMs(kStartUnixMs + hours * 3'600'000);
        Step(1, 21);
        EXPECT_EQ(Common().ActiveData.TotalActiveDays(), total) << hours;
        EXPECT_EQ(Common().ActiveData.ContinuousActiveDays(), run) << hours;
    }
}

// An outside login whose dialog stays open until the test closes it.
struct LoginDialog : IUserLogin {
    std::optional<UserInfo> GetUserInfo() override { return user; }
    int GetUserLoginStatus() override { return Constants::kLoginStatusUnknown; }
    void Login(std::span<const int> permissions) override {
        // Only records the request and reports nothing, which keeps the dialog open. The size of
        // this list is the number of times it was opened.
        opened.emplace_back(permissions.begin(), permissions.end());
    }
    void ReauthToken(std::span<const int>) override {
        // Unlike Login, this answers at once with the current user, so an empty user plays a
        // failed reauthorisation.
        dispatcher.ProcessReauthAccessTokenOver("id", user, {});
    }
    bool CheckLoggedIn() override { return user.has_value(); }
    void RefreshUserInfo() override {}
    void ChangePermission(std::span<const int>) override {}
    // The user is cleared in the argument itself, so the dispatcher receives the empty value and
    // CheckLoggedIn is false from then on.
    void Logout() override { dispatcher.ProcessLogoutOver("id", user = std::nullopt, {}); }
    void LogAdEvent(AD_Type, AD_Event_Type) override {}
    void DisposePlugin(std::string_view) override {}

    // From another thread, as an outside SDK may.
    void Close(SDKError error) {
        // The temporary thread is joined at the end of the statement. Close therefore returns
        // after the dispatcher has been called, and capturing the local error by reference is
        // valid.
        std::jthread([&] { dispatcher.ProcessLoginOver("id", user, error); });
    }
    void SignIn(const std::string& token) {
        // The token fills both the Facebook and the Apple field, so the same helper serves either
        // provider.
        user = {.userToken = token, .appleIdentityToken = token, .appleAuthorizationCode = "secret code"};
        Close({});
    }

    UserLoginDispatcher dispatcher;
    std::optional<UserInfo> user;
    std::vector<std::vector<int>> opened;
};

// Owns both dialogs and hands out pointers to them, so those pointers are valid only while this
// object is plugged in.
struct LoginDialogs : ILoginServices {
    Service Facebook() override { return {&facebook, &facebook.dispatcher}; }
    Service Apple() override { return {&apple, &apple.dispatcher}; }
    bool IsAppleSignInSupported() override { return true; }

    LoginDialog facebook, apple;
};

// Pointers to members pick the dialog and the account methods of one provider, which lets a single
// test body cover both.
struct Provider {
    LoginDialog LoginDialogs::*dialog;
    void (AccountManager::*bind)(AccountManager::Callback, Action);
    void (AccountManager::*unbind)(AccountManager::Callback);
    bool (AccountManager::*isBound)() const;
};

class SocialLogin : public DeviceLogin, public testing::WithParamInterface<Provider> {
protected:
    SocialLogin() { Start(); }

    void Start() {
        // Plugging creates new dialogs, so the pointer has to be taken again each time the tests
        // start over after a restart.
        dialog = &(Port<ILoginServices>::Plug<LoginDialogs>().*GetParam().dialog);
        StartSession();
    }
    // The bind call comes first so that a dialog is waiting when the result is delivered. An empty
    // token stands for a user who cancels.
    bool Bind(const std::string& token) {
        return Await([&](auto done) {
            (Account().*GetParam().bind)(done, {});
            token.empty() ? dialog->Close({.err = Constants::kErrorUserCanceled, .errmsg = "cancelled"})
                          : dialog->SignIn(token);
        });
    }
    static bool IsBound() { return (Account().*GetParam().isBound)(); }

    LoginDialog* dialog = nullptr;
};

TEST_P(SocialLogin, BindsAndUnbinds) {
    ASSERT_TRUE(LogIn());
    EXPECT_FALSE(Bind(""));
    EXPECT_EQ(Account().LastErrorMessage(), "cancelled");
    EXPECT_FALSE(Bind("refused by the server"));
    EXPECT_FALSE(IsBound());

    // The refused sign-in left its user in the dialog, where CheckLoggedIn would still be true.
    // Removing it makes the next bind start from a signed-out provider.
    dialog->user.reset();
    EXPECT_TRUE(Bind("test-token"));
    EXPECT_TRUE(IsBound());
    EXPECT_FALSE(Logged("test-token") || Logged("secret code"));

    EXPECT_TRUE(Await([](auto done) { (Account().*GetParam().unbind)(done); }));
    EXPECT_FALSE(IsBound());
    EXPECT_TRUE(server.GetPlayer().accounts.empty());
}

TEST_P(SocialLogin, AnAccountBoundElsewhereSwitchesToItsPlayer) {
    ASSERT_TRUE(LogIn());
    Block<StorageHome>().Home.Set(R"({"owner":1})");
    // The owner's save must be on the server before the device changes, because the second device
    // can get it only from there.
    Upload();
    ASSERT_TRUE(Bind("test-token"));
    const uint64_t owner = Common().PlayerId();

    // A new data folder and device id make this a second device, so its login creates a different
    // player, which the check on the player id confirms before the bind.
    dataFolder = temp / "second";
    StartEngine();
    Start();
    Common().DeviceId.Set("second");
    ASSERT_TRUE(LogIn());
    ASSERT_NE(Common().PlayerId(), owner);
    EXPECT_TRUE(Bind("test-token"));
    EXPECT_EQ(Common().PlayerId(), owner);
    EXPECT_EQ(Block<StorageHome>().Home(), R"({"owner":1})");
    EXPECT_TRUE(IsBound()) << "although the adopted save is older than the binding";
}

TEST_P(SocialLogin, AutoLoginWaitsForAnOpenDialogWhoseResultComesOnTheMainThread) {
    ASSERT_TRUE(Bind("test-token"));
    Account().Clear();
    Restart();
    Start();

    std::vector<std::thread::id> cancels;
    // A cancelled dialog must reach the second callback and not the first. The thread id is kept
    // because Close reports from a thread of its own.
    Account().Login([](bool) { ADD_FAILURE(); }, [&] { cancels.push_back(std::this_thread::get_id()); });
    Advance(100, 1);
    // A long wait with the dialog still open must not open another one on top of it.
    EXPECT_EQ(dialog->opened.size(), 1u);
    dialog->Close({.err = Constants::kErrorUserCanceled});
    Step();
    EXPECT_THAT(cancels, ElementsAre(std::this_thread::get_id()));

    // Once the dialog has been cancelled the automatic login is free to try again, which shows as
    // a second opening.
    Advance(31, 1);
    ASSERT_EQ(dialog->opened.size(), 2u);
    dialog->SignIn("test-token");
    EXPECT_TRUE(RunUntil([] { return Account().HasLogin(); }));
}

TEST_P(SocialLogin, AnAbsentServiceAnswersWithAnError) {
    Port<ILoginServices>::Unplug();
    ASSERT_TRUE(LogIn());
    // The callback still has to come, with false, because callers such as Await depend on getting
    // an answer.
    EXPECT_FALSE(Await([](auto done) { (Account().*GetParam().bind)(done, {}); }));
    EXPECT_NE(Account().LastErrorMessage(), "");
    EXPECT_FALSE(Await([](auto done) { (Account().*GetParam().unbind)(done); }));
}

INSTANTIATE_TEST_SUITE_P(
    FacebookThenApple, SocialLogin,
    testing::Values(Provider{&LoginDialogs::facebook, &AccountManager::BindFacebook,
                             &AccountManager::LogoutWithFacebook, &AccountManager::HasBindFacebook},
                    Provider{&LoginDialogs::apple, &AccountManager::BindApple,
                             &AccountManager::LogoutWithApple, &AccountManager::HasBindApple}));

TEST_F(DeviceLogin, FacebookIsAskedForThePermissionsOfTheSettingsAndForReauthorisation) {
    LoginDialog& facebook = Port<ILoginServices>::Plug<LoginDialogs>().facebook;
    FacebookManager::Instance().Login({});
    EXPECT_THAT(facebook.opened, ElementsAre(ElementsAre(1, 2, 4)));

    ASSERT_TRUE(LogIn());
    Prefs().SetInt("FBAccessTokenReauth", 1);
    const int& failures = CountEvents<ReauthFacebookAccessTokenFailureEvent>();
    // The stored flag makes the login ask Facebook to reauthorise first. The dialog has no user
    // yet, so that fails, and the login fails with it.
    EXPECT_FALSE(LogIn());
    EXPECT_EQ(failures, 1);

    facebook.user = {.userToken = "test-token"};
    EXPECT_TRUE(LogIn());
    EXPECT_EQ(Received<pb::CLogin>().back().facebook_token(), "test-token");
    // A successful reauthorisation resets the flag, so later logins do not ask again.
    EXPECT_EQ(Prefs().GetInt("FBAccessTokenReauth"), 0);
}

}  // namespace
}  // namespace brisko
