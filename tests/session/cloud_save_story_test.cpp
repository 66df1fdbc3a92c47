// Whole stories of a player and the local server.
#include "platform/net/reachability.h"
#include "proto/account.pb.h"
#include "proto/profile.pb.h"
#include "session/storage/storage_common.h"
#include "session/storage/storage_games.h"
#include "tests/support/session_test.h"

namespace brisko {
namespace {

// The stories compare saves as plain text, so SaveOf, DeviceSave and CloudSave must all give the
// JsonText form of {"level": n}. Play changes the device only; the cloud sees the level once an
// upload has run.
class SessionStory : public SessionTest {
protected:
    static std::string SaveOf(int level) { return JsonText({{"level", level}}); }
    static void Play(int level) { Block<StorageHome>().Home.Set(SaveOf(level)); }
    static std::string DeviceSave() { return Block<StorageHome>().Home(); }
    // Throws if the server holds no save yet or the save lacks a StorageHome section, so call it
    // only after an upload could have happened.
    std::string CloudSave() {
        return JsonText(ParseJson(server.GetPlayer().save.value().json)->at("StorageHome"));
    }

    // Quits, and goes on with the data of another installation.
    void MoveTo(const std::string& device) {
        // The quit comes first, while the data folder is still the old device's. The server is
        // left alone, which is what lets the next device find the same player there.
        engine->NotifyQuit();
        dataFolder = temp / device;
        StartEngine();
        StartSession();
    }

    // Half a minute brings the next auto-login or upload.
    void WaitForTimers() {
        // The first step lets work that is already due finish before time moves. The second passes
        // 31 seconds, just over the half minute, so one timer round is certain to fall due.
        Step(1, 0);
        RunUntilIdle();
        Step(1, 31);
        RunUntilIdle();
    }
};

TEST_F(SessionStory, FirstStartCreatesTheCloudSaveAndARestartNeedsNoLogin) {
    ASSERT_TRUE(LogIn());
    EXPECT_EQ(Block<StorageCommon>().PlayerId(), server.GetPlayer().id);
    EXPECT_EQ(Storage().RemoteVersionACK(), server.GetPlayer().save.value().version);
    Play(1);
    WaitForTimers();
    EXPECT_EQ(CloudSave(), SaveOf(1));

    Restart();
    StartSession();
    bool answeredAtOnce = false;
    // Nothing runs the engine between this call and the check, so the flag can only be true if
    // Login answers from the stored login before it returns. The CLogin count of 1 at the end
    // confirms that no second request was made.
    Account().Login([&](bool result) { answeredAtOnce = result; });
    EXPECT_TRUE(answeredAtOnce);
    EXPECT_EQ(DeviceSave(), SaveOf(1));
    Play(2);
    WaitForTimers();
    EXPECT_EQ(CloudSave(), SaveOf(2));
    EXPECT_EQ(server.Count("CLogin"), 1u);
}

TEST_F(SessionStory, AnExpiredTokenIsRenewedWhileRunningAndAtStart) {
    ASSERT_TRUE(LogIn());
    server.ExpireTokens();
    Play(1);
    Upload();
    // Two rounds leave room for the refused upload and the renewed login before the save goes up.
    WaitForTimers();
    WaitForTimers();
    EXPECT_EQ(CloudSave(), SaveOf(1));

    // The division turns expire() into the clock's seconds, and the extra second puts the clock
    // past the limit before the restart.
    clock->Advance(Account().LoginResult()->expire() / 1000.0 + 1);
    Restart();
    StartSession();
    EXPECT_EQ(Account().loginStatus(), LoginStatus::TOKEN_EXPIRED);
    ASSERT_TRUE(RunUntil([] { return Account().HasLogin(); }));

    const auto logins = Received<pb::CLogin>();
    // One login is the first, one follows ExpireTokens and one follows the restart. The last two
    // must carry a refresh token.
    ASSERT_EQ(logins.size(), 3u);
    EXPECT_NE(logins[1].refresh_token(), "");
    EXPECT_NE(logins[2].refresh_token(), "");
}

TEST_F(SessionStory, AnOfflineStartCatchesUpWhenTheNetworkReturns) {
    Reachability::Override(NetworkReachability::NotReachable);
    EXPECT_FALSE(LogIn());
    Play(1);
    WaitForTimers();
    EXPECT_EQ(server.Count(), 0u);

    Reachability::Override(std::nullopt);
    // This is far less than a timer round, so the login and the upload must come from the
    // network's return and not from waiting.
    Advance(1.1);
    RunUntilIdle();
    EXPECT_TRUE(Account().HasLogin());
    EXPECT_EQ(CloudSave(), SaveOf(1));
}

TEST_F(SessionStory, ASecondDeviceTakesOverAndTheFirstFollows) {
    ASSERT_TRUE(LogIn());
    Play(1);
    Upload();

    MoveTo("second");
    ASSERT_TRUE(LogIn());
    EXPECT_EQ(DeviceSave(), SaveOf(1));
    Play(2);
    Upload();

    // One change each brings both devices to the same version number, with different saves.
    MoveTo("data");
    // This level is played on the first device without having seen level 2. The next check makes
    // sure the version numbers are equal, because otherwise they alone could settle the conflict.
    // The upload then has to give up 99 and take over the cloud's level 2.
    Play(99);
    ASSERT_EQ(Storage().LocalVersion(), server.GetPlayer().save->version);
    Upload();
    EXPECT_EQ(DeviceSave(), SaveOf(2));
    EXPECT_EQ(CloudSave(), SaveOf(2));
}

// Loses the Nth request or reply, and for a longer outage also the two after it.
class LossyStory : public SessionStory, public testing::WithParamInterface<std::tuple<Fault::Kind, int>> {};

TEST_P(LossyStory, NeverLosesOrRollsBackTheSave) {
    const auto [kind, outage] = GetParam();
    // Each round moves the loss one request later: with nth 2 and an outage of 3, requests 3, 4
    // and 5 are lost. The loop ends with the first round too short to reach the fault.
    for (int nth = 0;; ++nth) {
        SCOPED_TRACE("losing from request " + std::to_string(nth + 1));
        const std::string device = "device" + std::to_string(nth);
        MoveTo(device);
        // A folder and a device id of its own keep a round from starting with the save of the
        // round before. The id must be set before the first login.
        Block<StorageCommon>().DeviceId.Set(device);
        server.ClearFaults();
        // The fault's skip and the later count both start from zero here, so they number the same
        // requests.
        server.ClearRequests();
        server.Inject({.kind = kind, .skip = nth, .times = outage});

        int level = 0;
        const auto playAndUpload = [&] {
            Play(++level);
            Upload();
            EXPECT_EQ(DeviceSave(), SaveOf(level));
        };
        const auto restartAndLogIn = [&] {
            Restart();
            std::ignore = LogIn();
            EXPECT_EQ(DeviceSave(), SaveOf(level));
        };
        // This login may be the one that is lost, so its result proves nothing. The story goes on
        // either way.
        std::ignore = LogIn();
        for (int i = 0; i < 3; ++i) playAndUpload();
        restartAndLogIn();
        playAndUpload();
        // Forgetting the account forces a full login after the restart, and the device's save must
        // survive that too.
        Account().Clear();
        restartAndLogIn();
        playAndUpload();
        // Must be taken before the recovery below, whose own requests would raise the count.
        const bool struck = server.Count() > static_cast<size_t>(nth);

        server.ClearFaults();
        for (int i = 0; i < 3; ++i) WaitForTimers();
        EXPECT_EQ(DeviceSave(), SaveOf(level));
        ASSERT_EQ(CloudSave(), SaveOf(level));
        if (!struck) {
            // Guards against a story that ends too early: if no request were sent at all, round 0
            // would count as not struck and the test would pass without testing anything.
            EXPECT_GE(nth, 12);
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Network, LossyStory,
                         testing::Combine(testing::Values(Fault::DropRequest, Fault::DropReply),
                                          testing::Values(1, 3)));

}  // namespace
}  // namespace brisko
