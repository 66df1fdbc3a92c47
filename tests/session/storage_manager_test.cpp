/*
 * Drives a player's save between the ciphered preferences on the device and the profile on the
 * test server, and checks which copy survives. The local tests cover delayed saves, kills, orderly
 * quits and damaged data. The cloud tests build on that fixture: each begins logged in, with a
 * change not yet uploaded. Faults, kills and saves put straight on the server then drive the two
 * copies apart, and the local, acknowledged and sent version numbers show how the session settled
 * the matter.
 */
#include "framework/util/random.h"
#include "platform/storage/preferences.h"
#include "proto/profile.pb.h"
#include "session/storage/ciphered_prefs.h"
#include "session/storage/storage_brisko.h"
#include "session/storage/storage_common.h"
#include "session/storage/storage_games.h"
#include "tests/session/session_spies.h"
#include "tests/support/session_test.h"

namespace brisko {
namespace {

using testing::ElementsAre;

constexpr const char* kMine = R"({"mine":1})";
constexpr const char* kTheirs = R"({"theirs":1})";

class LocalSave : public SessionTest {
protected:
    LocalSave() { StartSession(); }

    // Looks at the stored preference rather than the live blocks, so it tells a change that has
    // been written from one still pending. Something must already be stored under the key.
    static bool IsSaved(std::string_view text) {
        return CipheredPrefs::Get("StorageData")->find(text) != text.npos;
    }
    static StorageField<std::string>& Game() { return Block<StorageHome>().Home; }
    // The order is local, acknowledged, sent; the checks against three numbers rely on it.
    static auto Versions() {
        return std::vector{Storage().LocalVersion(), Storage().RemoteVersionACK(),
                           Storage().RemoteVersionSYN()};
    }

    // StartEngine drops the old engine without NotifyQuit, so a change still waiting for its save
    // is lost, whereas Restart gives the quit hooks their chance to write it.
    void Kill() {
        StartEngine();
        StartSession();
    }
};

TEST_F(LocalSave, ComesOnceASecondOrAtOnceWhenForced) {
    Block<StorageCommon>().Locale.Set("first");
    // 0.9 s falls short of the one-second interval; the further 0.2 s makes 1.1 s and passes it.
    Advance(0.9);
    EXPECT_FALSE(IsSaved("first"));
    Advance(0.2);
    EXPECT_TRUE(IsSaved("first"));

    Block<StorageCommon>().Email.Set("second");
    // Taken before the save, so the later comparison also proves that saving and reloading leave
    // the version numbers as they were.
    const auto versions = Versions();
    // A single frame, 1/60 s, is far below the interval, so only a forced save can get this change
    // past the kill.
    Step();
    Kill();
    EXPECT_EQ(Block<StorageCommon>().Email(), "second");
    EXPECT_EQ(Block<StorageCommon>().UpdatedAt(), static_cast<uint64_t>(clock->UnixMs()));
    EXPECT_EQ(Versions(), versions);
    EXPECT_FALSE(Logged("second"));
}

TEST_F(LocalSave, PauseAndQuitSaveWhatIsPendingAndWhatLaterHooksAdd) {
    // Writes during the quit itself, so the final save has to come after the components' own quit
    // hooks or this value is lost.
    struct PlayTimer : Component {
        void OnQuit() override { Block<StorageBrisko>().PlayTimeTotalSecondsDict.Set("home", 42); }
    };
    Game().Set(kMine);
    // No frame runs between the change and the check, so the save must happen inside SetPaused.
    engine->SetPaused(true);
    EXPECT_TRUE(IsSaved("mine"));
    engine->SetPaused(false);
    Step();

    Game().Set(kTheirs);
    Node::Create("Game").AddComponent<PlayTimer>();
    Restart();
    StartSession();
    EXPECT_EQ(Game()(), kTheirs);
    EXPECT_EQ(Block<StorageBrisko>().PlayTimeTotalSecondsDict.GetOr("home"), 42);
}

TEST_F(LocalSave, ADamagedCopyIsSetAsideAndTheCloudSaveAdopted) {
    ASSERT_TRUE(LogIn());
    Game().Set(kMine);
    Upload();
    // In order: no save, text that can't be decoded, a decodable text too short to hold a save,
    // readable JSON with an array where a block belongs, and a version that is no number. The
    // fourth also carries a valid home value, which must not be loaded on its own.
    const Action damages[] = {
        [] { Prefs().DeleteKey("StorageData"); },
        [] { Prefs().SetString("StorageData", "not base64!"); },
        [] { Prefs().SetString("StorageData", "AAAA"); },
        [] { CipheredPrefs::Set("StorageData", R"({"StorageHome":{"home":"{}"},"StorageBrisko":[]})"); },
        [] { CipheredPrefs::Set("RemoteStorageVersion", "seven"); },
    };
    for (const Action& damage : damages) {
        SCOPED_TRACE(&damage - damages);
        damage();
        const std::string stored = Prefs().GetString("StorageData");
        Kill();
        EXPECT_THAT(Versions(), ElementsAre(0, 0, 0));
        EXPECT_EQ(Game()(), "");
        EXPECT_EQ(Prefs().GetString("StorageDataUnreadable"), stored);

        Advance(1.1);
        // Advance waits for no socket, so the profile request needs this to finish. Each round
        // ends with the cloud copy back in place, ready for the next damage.
        RunUntilIdle();
        EXPECT_EQ(Game()(), kMine);
    }
}

TEST_F(LocalSave, TheRefreshBacksOffAndRecordsFactsOnce) {
    struct Attribution : ISessionAttribution {
        void TrackEvent(const std::string&, int64_t, const std::string&) override {}
        // A fresh id for each call shows both how often the session asked and which answer it
        // kept.
        std::string GetTrackeeID() override { return "id" + std::to_string(++asked); }
        std::string GetIdfa() override { return "idfa"; }
        std::string InviteCode() override { return {}; }
        std::optional<Data> AttributionData() override { return Data{.adgroup = "group"}; }
        void SetSessionParameter(const std::string& key, const std::string& value) override {
            told = key + '=' + value;
        }
        void SetPushToken(const std::string&) override { ADD_FAILURE() << "there is no token"; }
        int asked = 0;
        std::string told;
    };
    const auto& attribution = Port<ISessionAttribution>::Plug<Attribution>();
    const int& upgrades = CountEvents<NativeVersionChanged>();
    StorageCommon& common = Block<StorageCommon>();
    common.PlayerId.Set(5);
    common.NaviveVersion.Set("1");

    // The waits double up to 64 s and then stay there, so the eighth question comes at 191 s and a
    // ninth would come at 255 s. The total of 201 s lies between them; without the cap there would
    // be only seven.
    Advance(1 + 2 + 4 + 8 + 16 + 32 + 64 + 64 + 10, 0.5);
    EXPECT_EQ(attribution.asked, 8);
    EXPECT_EQ(attribution.told, "playerId=5");
    // Eight ids were handed out, yet the first one stays on record.
    EXPECT_EQ(common.AdjustId(), "id1");
    EXPECT_EQ(common.Marketing.AdGroup(), "group");
    EXPECT_EQ(common.Platform(), 3);
    EXPECT_EQ(common.DeviceType(), "phone");
    EXPECT_EQ(upgrades, 1);
}

TEST_F(LocalSave, ClearAllStartsOver) {
    int runs = 0;
    const auto runOnce = [&] { return Storage().RunOnce([&] { ++runs; }); };
    EXPECT_TRUE(runOnce());
    EXPECT_FALSE(runOnce());
    Game().Set(kMine);

    Storage().ClearAll();
    EXPECT_EQ(Game()(), "");
    EXPECT_THAT(Versions(), ElementsAre(0, 0, 0));
    // Clearing also forgets which actions have run, so the same one is accepted again: one run
    // before, one after, and the refused call adds none.
    EXPECT_TRUE(runOnce());
    EXPECT_EQ(runs, 2);
}

class CloudSave : public LocalSave {
protected:
    void SetUp() override {
        ASSERT_TRUE(LogIn());
        Game().Set(kMine);
        // Set after the login and the change, so that each test starts from this state.
        Storage().SyncForceRemote = false;
    }

    void PutOnServer(Player::Save save) {
        server.EditPlayer([&](Player& player) { player.save = save; });
    }
    // The doubled braces are fmt's escapes; the result is {"StorageHome":{"theirs":1}}.
    static Player::Save Theirs(uint64_t version) {
        return {fmt::format(R"({{"StorageHome":{}}})", kTheirs), version};
    }
    bool CloudHas(std::string_view text) {
        return server.GetPlayer().save.value().json.find(text) != text.npos;
    }
    bool Fetch() {
        return Await([](auto done) { Storage().GetOrCreateProfile(done); });
    }
};

TEST_F(CloudSave, UploadsComeEveryHalfMinuteOrSoonerWhenAsked) {
    // Returns the running total, not the uploads of this interval alone. Game time moves first,
    // then the sockets get real time to deliver.
    const auto uploadsAfter = [&](double seconds) {
        Advance(seconds, 0.5);
        RunUntilIdle();
        return server.Count("CUpdateProfile");
    };
    EXPECT_EQ(uploadsAfter(25), 0u);
    EXPECT_EQ(uploadsAfter(5), 1u);
    Storage().ApproachUploadProfile();
    // The requested upload falls between 1.5 and 2.5 s after the call, well before the next
    // half-minute one.
    EXPECT_EQ(uploadsAfter(1.5), 1u);
    EXPECT_EQ(uploadsAfter(1), 2u);
    // This change goes out within one half-second frame, without waiting for either delay.
    Block<StorageCommon>().Extensions.Set("GDPR", "1");
    EXPECT_EQ(uploadsAfter(0.5), 3u);
    EXPECT_EQ(uploadsAfter(31), 3u) << "nothing has changed";
}

TEST_F(CloudSave, ARealConflictAdoptsTheServersCopy) {
    AnalyticsSpy& analytics = AnalyticsSpy::Plug();
    const int& replaced = CountEvents<ProfileReplacedEvent>();
    // The device holds a change it never sent and the server a save it never received, so neither
    // copy is merely an older state of the other.
    PutOnServer(Theirs(100));
    EXPECT_TRUE(Fetch());
    EXPECT_EQ(replaced, 1);
    EXPECT_THAT(analytics.events, ElementsAre(28, 30, 31, 24, 23));
    EXPECT_THAT(analytics.lastTexts[23], ElementsAre("100", "100", "100", "100", "False"));

    // No step comes between the fetch and the kill, so the adopted copy and its numbers must
    // already be stored.
    Kill();
    EXPECT_EQ(Game()(), kTheirs);
    EXPECT_THAT(Versions(), ElementsAre(100, 100, 100));
}

TEST_F(CloudSave, AnOpenConflictHoldsUploadsBackAndCanGoEitherWay) {
    Restart();
    // The session is brought up by hand instead of through StartSession, and here the conflict
    // stays open until the test resolves it.
    PlugSessionPorts();
    Storage().Init();
    PutOnServer(Theirs(100));
    Upload();
    // Passes the half-minute mark, so the count of one below shows that the periodic upload was
    // held back.
    Advance(31, 1);
    ASSERT_TRUE(Storage().InConflict());
    EXPECT_EQ(server.Count("CUpdateProfile"), 1u);

    // False keeps this device's copy, which the next upload then writes over the server's.
    Storage().ResolveProfileConfict(*Storage().InConflictProfile(), false);
    Upload();
    EXPECT_TRUE(CloudHas(kMine));

    PutOnServer(Theirs(200));
    Upload();
    Storage().ResolveProfileConfictWithServer();
    EXPECT_EQ(Game()(), kTheirs);
}

TEST_F(CloudSave, AForcedProfileIsAdoptedEvenAtAVersionOfOurOwn) {
    server.Inject({.route = "CUpdateProfile", .kind = Fault::DropRequest});
    Upload();
    // The lost request leaves its number recorded as sent. A save under that number could pass for
    // this device's own upload, so only the force flag marks it as one to adopt.
    Player::Save forced = Theirs(Storage().RemoteVersionSYN());
    forced.force = true;
    PutOnServer(forced);
    EXPECT_TRUE(Fetch());
    EXPECT_EQ(Game()(), kTheirs);
}

TEST_F(CloudSave, ABrokenOrMissingProfileChangesNothingAndLocksNothing) {
    // The first block is valid and the second has an array of the wrong type. Loading block by
    // block would leave the first one applied, which the check on Game would catch.
    const std::string broken = R"({"StorageHome":{"theirs":1},"StorageMission":{"_dailyMissionTag":[]}})";
    const Action causes[] = {
        [&] { server.Inject({.route = "CGetProfile", .kind = Fault::Error, .value = 50}); },
        [&] {
            PutOnServer({"", 100});
        },
        [&] {
            PutOnServer({broken, 100});
        },
        [&] {
            PutOnServer({broken, 100, true});
        },
    };
    const uint64_t acknowledged = Storage().RemoteVersionACK();
    for (const Action& cause : causes) {
        cause();
        EXPECT_FALSE(Fetch());
        EXPECT_EQ(Game()(), kMine);
        EXPECT_EQ(Storage().RemoteVersionACK(), acknowledged);
        EXPECT_FALSE(Storage().InConflict() || Storage().IsSyncLocked());
    }
}

TEST_F(CloudSave, ASuccessWithoutAProfileAcknowledgesTheVersionSent) {
    server.Inject({.route = "CUpdateProfile", .kind = Fault::Error, .value = 0});
    const uint64_t sent = Storage().LocalVersion();
    Storage().UploadProfile();
    // Changes the data while the request is under way. The reply must acknowledge the number that
    // was sent, not the newer local one.
    Game().Set("{}");
    RunUntilIdle();
    EXPECT_EQ(Storage().RemoteVersionACK(), sent);
}

TEST_F(CloudSave, ASaveThatCannotBeBuiltBlocksNeitherTheLoginNorLaterUploads) {
    server.EditPlayer([](Player& player) { player.save.reset(); });
    // This text can't be embedded in the profile's JSON, so the fetch, finding no profile to load,
    // can't create one either and has to report failure instead of waiting.
    Game().Set("not json");
    Upload();
    EXPECT_FALSE(Fetch());
    EXPECT_EQ(server.Count("CUpdateProfile"), 0u);

    Game().Set(kMine);
    Upload();
    EXPECT_TRUE(CloudHas(kMine)) << "the update finds no profile and creates one";
    EXPECT_FALSE(Storage().IsSyncLocked());
}

TEST_F(CloudSave, AnyUploadWhoseReplyWasLostIsRecognisedEvenAfterAKill) {
    const uint64_t first = Storage().LocalVersion();
    // The first sending never reaches the server; the second is stored there but its answer is
    // lost.
    for (const auto kind : {Fault::DropRequest, Fault::DropReply}) {
        server.Inject({.route = "CUpdateProfile", .kind = kind});
        Upload();
        Storage().CountChange();
    }
    // The sent number stays at the first unanswered sending, so it can't by itself identify the
    // later one that the server now holds.
    EXPECT_EQ(Storage().RemoteVersionSYN(), first);
    Game().Set(R"({"newest":1})");
    // Without this the newest change would still be pending and would die with the kill.
    Storage().SaveToLocal();

    Kill();
    const int& conflicts = CountEvents<ProfileConflictEvent>();
    EXPECT_TRUE(Fetch());
    Upload();
    EXPECT_EQ(conflicts, 0);
    EXPECT_TRUE(CloudHas("newest"));
}

// Version numbers count each device's changes, so another device of the player may write the very number
// whose reply this device never heard.
TEST_F(CloudSave, AnotherDevicesSaveUnderANumberWhoseReplyWasLostIsAdoptedAndKept) {
    for (const bool kill : {false, true}) {
        SCOPED_TRACE(kill ? "after a kill" : "in one run");
        Game().Set(kMine);
        const uint64_t sent = Storage().LocalVersion();
        server.Inject({.route = "CUpdateProfile", .kind = Fault::DropReply});
        Upload();
        ASSERT_TRUE(CloudHas(kMine));
        // Same number, different content: the number alone would make this look like the upload
        // just made.
        PutOnServer(Theirs(sent));
        if (kill) Kill();

        EXPECT_TRUE(Fetch());
        EXPECT_EQ(Game()(), kTheirs);
        // The lost upload must not be repeated over the adopted copy.
        Upload();
        EXPECT_TRUE(CloudHas(kTheirs));
    }
}

TEST_F(CloudSave, SendingsStoredWithoutADigestStillLoadAndProveNothing) {
    server.Inject({.route = "CUpdateProfile", .kind = Fault::DropReply});
    Upload();
    const uint64_t sent = Storage().RemoteVersionSYN();
    ASSERT_THAT(CipheredPrefs::Get("RemoteVersionsSent").value(),
                testing::StartsWith(std::to_string(sent) + ':'));
    // Cuts the entry down to the bare number, the form without a digest.
    CipheredPrefs::Set("RemoteVersionsSent", std::to_string(sent));
    const auto versions = Versions();
    Kill();
    EXPECT_EQ(Versions(), versions);
    EXPECT_EQ(Game()(), kMine);
    // The short form is accepted as valid and not treated as damage.
    EXPECT_FALSE(Prefs().HasKey("StorageDataUnreadable"));

    // With no digest to compare, a matching number is no proof that the save is this device's own,
    // so the server's copy wins.
    PutOnServer(Theirs(sent));
    EXPECT_TRUE(Fetch());
    EXPECT_EQ(Game()(), kTheirs);
}

TEST_F(CloudSave, NoUploadStartsUntilEveryProfileRequestHasEnded) {
    server.Inject({.route = "CGetProfile", .kind = Fault::Hold});
    Storage().UploadProfile();
    Storage().GetOrCreateProfile({});
    // Waits until a single request is left, the held one; the lock must last as long as that one
    // does.
    ASSERT_TRUE(RunUntil([&] { return Api().PendingCount() == 1 && server.Count("CGetProfile") == 2; }));
    EXPECT_TRUE(Storage().IsSyncLocked());
    server.Release();
    RunUntilIdle();
    EXPECT_FALSE(Storage().IsSyncLocked());
}

TEST_F(CloudSave, AnotherPlayerStartsFromZeroAndLateRepliesChangeNothing) {
    // The other player's save has the very version that this device has acknowledged for its own.
    const uint64_t version = Storage().RemoteVersionACK();
    const auto loginAs = [](std::string device) {
        Block<StorageCommon>().DeviceId.Set(device);
        return [device](auto done) { Account().LoginWithDeviceId(device, done); };
    };
    // Read before loginAs is first called, since that overwrites the stored device id.
    const std::string ownDevice = Block<StorageCommon>().DeviceId();
    ASSERT_TRUE(Await(loginAs("other")));
    PutOnServer(Theirs(version));
    ASSERT_TRUE(Await(loginAs(ownDevice)));
    ASSERT_EQ(Storage().RemoteVersionACK(), version);

    Game().Set(kMine);
    server.Inject({.route = "CUpdateProfile", .kind = Fault::Hold});
    // Makes the first profile request found at the end the one sent for the other player.
    server.ClearRequests();
    Storage().UploadProfile();
    ASSERT_TRUE(RunUntilServerHas("CUpdateProfile"));
    loginAs("other")(AccountManager::Callback());
    ASSERT_TRUE(RunUntil([] { return Game()() == kTheirs; }));
    // The reply to the first player's upload arrives only now, after the other save has been
    // loaded, and must not touch its versions.
    server.Release();
    RunUntilIdle();

    // Both saves have the same number, so asking with the first player's would make the other's
    // save look already known.
    EXPECT_EQ(Received<pb::CGetProfile>().at(0).old_version(), 0u);
    EXPECT_THAT(Versions(), ElementsAre(version, version, version));
    EXPECT_FALSE(Storage().IsSyncLocked());
}

TEST_F(CloudSave, OneRequestInAThousandReportsItsLag) {
    const AnalyticsSpy& analytics = AnalyticsSpy::Plug();
    uint32_t lucky = 0;
    // Searches for a seed whose first draw is below 10 out of 10,000, which is one in a thousand.
    for (Random::InitState(lucky); Random::Range(0, 10'000) >= 10;) Random::InitState(++lucky);

    server.Inject({.route = "CUpdateProfile", .kind = Fault::Status, .value = 502});
    // The search used up that draw, so the seed is set again. The first upload then meets the
    // lucky draw and the 502, and the second adds no report.
    Random::InitState(lucky);
    Upload();
    Upload();
    using testing::Pair;
    EXPECT_THAT(analytics.lags,
                ElementsAre(ElementsAre(testing::Key("duration"), Pair("errorCode", "6"),
                                        Pair("errorMsg", "502"), Pair("profileType", "PUT"))));
}

}  // namespace
}  // namespace brisko
