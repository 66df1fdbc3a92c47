/*
 * Checks how versions are compared, how a protocol entry becomes a catalogue entry, and how the
 * game and content records survive restarts, resets and failed writes. Most tests drive the one
 * VersionManager instance, then look at its answers and at the raw text of its files under
 * GamePaths::Root(). Restart() divides one run of the app from the next, so what is read after it
 * shows what was kept. The last test combines package, local record, unpacked marker and offer
 * into a decision for each game.
 */
#include "gamehost/catalogue/version_manager.h"

#include "gamehost/catalogue/game_helper.h"
#include "protocol/json_view.h"
#include "session/storage/storage_common.h"
#include "session/storage/storage_manager.h"
#include "tests/gamehost/install_test.h"
#include "tests/support/file_size_limit.h"

namespace brisko {
namespace {

using enum EVersionUpdateLevel;

class VersionManagerTest : public InstallTest {
protected:
    // The packaged version is 1.2.0 in each test, so stored or served versions count as older or
    // newer against that. The blanks inside the braces matter: a first start is expected to keep
    // this exact text.
    VersionManagerTest() { AddResource("versionfile/Version.json", R"({ "appVersion": "1.2.0" })"); }

    static VersionManager& Versions() { return VersionManager::Instance(); }
    static std::string File(const char* name) {
        return ReadFile(GamePaths::Root() / name).value_or("missing");
    }

    // Storage is initialised first because the check records the served version there. NON stands
    // for "no report yet": the callback replaces it while RunUntil waits, and a check that never
    // reports fails the expectation and returns NON.
    EVersionUpdateLevel Check() {
        StorageManager::Instance().Init();
        EVersionUpdateLevel level = NON;
        Versions().InitStart([&](EVersionUpdateLevel reported) { level = reported; });
        EXPECT_TRUE(RunUntil([&] { return level != NON; }));
        return level;
    }
};

// Numbers are compared as numbers from the left: 1.10.0 is newer than 1.2.9, though "10" sorts
// before "2" as text. A higher first number gives DOWNLOAD_AGAIN, a higher second or third
// UPDATE_ASSETS_ONLY, and a lower remote BACK. A fourth number is ignored, while fewer than three,
// a non-number or one too big for 32 bits gives no result at all.
TEST(VersionNumberTest, ComparesTheFirstThreeNumbers) {
    const struct {
        const char *local, *remote;
        std::optional<EVersionUpdateLevel> level;
    } cases[] = {{"1.2.9", "1.10.0", UPDATE_ASSETS_ONLY},
                 {"1.2.9", "1.2.10", UPDATE_ASSETS_ONLY},
                 {"1.9.9", "2.0.0", DOWNLOAD_AGAIN},
                 {"2.0.0", "1.9.9", BACK},
                 {"1.3.0", "1.2.9", BACK},
                 {"1.2.3", "1.2.3.4", NO_NEED_UPDATE},
                 {"1.2", "1.2.0", std::nullopt},
                 {"1.2.0", "1.x.0", std::nullopt},
                 {"1.2.0", "1.2.99999999999", std::nullopt}};
    for (const auto& [local, remote, level] : cases)
        EXPECT_EQ(GameHelper::CheckVersionNumber(local, remote), level) << local << " against " << remote;
}

// The Id is the largest unsigned 64-bit value, so a detour through a signed or floating type would
// show. The protocol text has no order or hash, which therefore stay at 0 and empty, and of the
// two entries with Id "d" the later one is dropped.
TEST(CatalogueEntryTest, TakesEveryFieldFromTheProtocolAndTheFirstOfARepeatedContentId) {
    const auto info = FromJsonView<pb::GameInfo>(Json::parse(R"({
        "Id": 18446744073709551615, "Name": "n", "Scheme": "s", "Orientation": "landscape", "Version": "1.0.0",
        "Tags": ["b", "a"], "Icon": "i", "Star": 4, "ZipName": "z", "Url": "u", "InPacket": true, "Sort": -2,
        "Size": 9, "Md5": "m", "Players": "p", "FavorableRate": "f", "Banner": "bn",
        "DlcList": [{"Id": "d", "Url": "first", "Md5": "1"}, {"Id": "d", "Url": "second", "Md5": "2"}]})"));

    EXPECT_EQ(
        JsonText(WriteJson(GameHelper::ParseGameVersionInfo(info.value()))),
        R"({"id":18446744073709551615,"order":0,"name":"n","scheme":"s","orientation":"landscape",)"
        R"("version":"1.0.0","tags":["b","a"],"icon":"i","players":"p","favorableRate":"f","star":4,)"
        R"("zipName":"z","url":"u","inPacket":true,"sort":-2,"hash":"","size":9,"md5":"m","banner":"bn",)"
        R"("dlcList":{"d":{"id":"d","url":"first","md5":"1"}}})");
}

TEST_F(VersionManagerTest, AFirstStartAndOneWithUnreadableFilesBothBeginFromTheSeeds) {
    SeedGames({Puzzle("1.0.0", true)});
    for (const bool damaged : {false, true}) {
        Restart();
        // Each file is damaged differently: JSON cut off in the middle, a list of the wrong type,
        // and no content at all. None of them may stop the start.
        if (damaged) {
            Write("Version.txt", "{\"appV");
            Write("gamelist.txt", R"({"gameList": 3})");
            Write("dlc.txt", "");
        }
        EXPECT_EQ(Check(), NO_NEED_UPDATE);
        EXPECT_THAT(Versions().GameVersions().gameList, testing::ElementsAre(Puzzle("1.0.0", true)));
        EXPECT_EQ(File("Version.txt"), "{ \"appVersion\": \"1.2.0\" }\n");
        EXPECT_EQ(File("dlc.txt"), "{\"downloadedDLCDict\":{},\"unzipedDLCDict\":{}}\n");
        // The seeded list is used without being written out: after the first pass there is no
        // gamelist.txt, and after the second it exists only because the damaged one was put there.
        EXPECT_EQ(fs::exists(GamePaths::Root() / "gamelist.txt"), damaged);
    }
}

// The order decides the result. Against the stored 1.0.0 the served 1.1.0 would be an assets
// update; once the file has been raised to the packaged 1.2.0, the same answer is BACK. The
// rewritten file is compact JSON, unlike the packaged text kept on a first start.
TEST_F(VersionManagerTest, ANewerBuildRewritesTheVersionFileBeforeComparing) {
    Write("Version.txt", R"({"appVersion":"1.0.0"})");
    server.Put("android/Version.txt", R"({"appVersion":"1.1.0"})");
    EXPECT_EQ(Check(), BACK);
    EXPECT_EQ(File("Version.txt"), "{\"appVersion\":\"1.2.0\"}\n");
}

TEST_F(VersionManagerTest, TheCheckAlwaysReportsALevel) {
    const struct {
        const char* remote;
        EVersionUpdateLevel level;
        const char* resVersion;
    } cases[] = {{R"({"appVersion":"1.3.0"})", UPDATE_ASSETS_ONLY, "1.3.0"},
                 {"<html>", NO_NEED_UPDATE, "1.0.0"},
                 {R"({"appVersion":"next"})", NO_NEED_UPDATE, "next"}};
    const auto resVersion = [] {
        return StorageManager::Instance().GetStorage<StorageCommon>().ResVersion();
    };
    for (const auto& [remote, level, stored] : cases) {
        server.Put("android/Version.txt", remote);
        EXPECT_EQ(Check(), level) << remote;
        EXPECT_EQ(resVersion(), stored);
    }

    // Read as a normal answer, 9.0.0 would mean DOWNLOAD_AGAIN. With status 500 the body is
    // ignored and the stored version stays "next" from the loop's last case, so this step must
    // follow the loop.
    server.Put("android/Version.txt", R"({"appVersion":"9.0.0"})");
    server.SetFault([](const HttpIncoming&, HttpReply& reply) { reply.status = 500; });
    EXPECT_EQ(Check(), NO_NEED_UPDATE);
    EXPECT_EQ(resVersion(), "next");
}

TEST_F(VersionManagerTest, DeletingAGameKeepsItsEntryAndForgetsOnlyItsUnpackedContent) {
    GameVersionInfo game = Puzzle("1.0.0");
    game.dlcList["a"] = {"a", "url", "sum"};
    Versions().RefreshGameVersionData(game);
    // The name before the "@" has to match as a whole: "puzzle2@a" begins with the same letters
    // and must survive, while "puzzle@a" and plain "puzzle" are forgotten.
    for (const char* name : {"puzzle@a", "puzzle", "puzzle2@a"})
        Versions().RecordDLCUnziped(name, {.md5 = "sum"});
    Versions().RecordDLCDownloaded("puzzle@a", {.md5 = "sum"});

    // Deleting an unknown id adds no entry. Afterwards id 99 still reads as 0.0.1, the answer for
    // a game without a record, whereas the deleted game keeps its entry, content list included, at
    // 0.0.0.
    Versions().RefreshGameVersionData(99, VersionManager::kDeletedVersion);
    Versions().RefreshGameVersionData(game.id, VersionManager::kDeletedVersion);
    Restart();

    game.version = "0.0.0";
    EXPECT_THAT(Versions().GameVersions().gameList, testing::ElementsAre(game));
    EXPECT_EQ(Versions().GetGameLocalVersion(99), "0.0.1");
    EXPECT_EQ(Versions().GetUnzipedDLCMD5("puzzle@a"), "");
    EXPECT_EQ(Versions().GetUnzipedDLCMD5("puzzle2@a"), "sum");
    // The download record of "puzzle@a" stays although its unpacked record is gone.
    EXPECT_EQ(File("dlc.txt"),
              R"({"downloadedDLCDict":{"puzzle@a":"sum"},"unzipedDLCDict":{"puzzle2@a":"sum"}})"
              "\n");
}

TEST_F(VersionManagerTest, AResetGoesBackToThePackagedState) {
    SeedGames({Puzzle("1.0.0", true)});
    Versions().RefreshGameVersionData(Puzzle("2.0.0"));
    Versions().RecordDLCUnziped("puzzle@a", {.md5 = "sum"});

    // A result that tests true stands for a failure, as in the failed write below, so false is the
    // good outcome here.
    EXPECT_FALSE(Versions().ResetLocalGameVersion());
    Restart();

    EXPECT_EQ(Versions().GetGameLocalVersion(7), "1.0.0");
    EXPECT_EQ(Versions().GetUnzipedDLCMD5("puzzle@a"), "");
}

TEST_F(VersionManagerTest, AFailedWriteIsReportedAndLeavesTheOldFile) {
    Versions().RefreshGameVersionData(Puzzle("1.0.0"));
    const std::string before = File("gamelist.txt");
    {
        // The limit lives only for this block, so the first list is written in full and just the
        // update to 2.0.0 runs into it. The old text must then still be there whole, not cut off
        // or partly replaced.
        const FileSizeLimit limit(20);
        EXPECT_TRUE(Versions().RefreshGameVersionData(Puzzle("2.0.0")));
    }
    EXPECT_EQ(File("gamelist.txt"), before);
}

// A null packaged version means the package lacks the game, and a null local one means no version
// is recorded. The package is used only when the offer is flagged as packaged and the packaged
// version is not older: 1.1.0 in the package serves an offered 1.1.0 even over an installed 1.0.0,
// but a packaged 1.0.0 does not. A lost marker counts as not installed, whatever the record says.
TEST_F(VersionManagerTest, DecidesWhatAGameNeeds) {
    using Need = EH5GameVersionResult;
    const struct {
        const char* what;
        const char *packaged, *local;
        bool unpacked;
        GameVersionInfo offered;
        Need need;
    } cases[] = {
        {"installed", nullptr, "1.0.0", true, Puzzle("1.0.0"), Need::NO_NEED_UPDATE},
        {"new", nullptr, nullptr, false, Puzzle("1.0.0"), Need::FIRST_TIME_STARTING},
        {"marker lost", nullptr, "1.0.0", false, Puzzle("1.0.0"), Need::FIRST_TIME_STARTING},
        {"outdated", "1.0.0", "1.0.0", true, Puzzle("1.1.0"), Need::UPDATE_ASSETS},
        {"packaged", "1.0.0", nullptr, false, Puzzle("1.0.0", true), Need::FIRST_TIME_UNZIP},
        {"packaged, not flagged", "1.0.0", nullptr, false, Puzzle("1.0.0"), Need::FIRST_TIME_STARTING},
        {"packaged and deleted", "1.0.0", "0.0.0", false, Puzzle("1.0.0", true), Need::FIRST_TIME_UNZIP},
        {"update is packaged", "1.1.0", "1.0.0", true, Puzzle("1.1.0", true), Need::FIRST_TIME_UNZIP},
        {"package is older", "1.0.0", nullptr, false, Puzzle("1.1.0", true), Need::FIRST_TIME_STARTING},
        {"package is older, marker lost", "1.0.0", "1.1.0", false, Puzzle("1.1.0", true),
         Need::FIRST_TIME_STARTING},
    };
    for (const auto& [what, packaged, local, unpacked, offered, need] : cases) {
        SeedGames(packaged ? std::vector{Puzzle(packaged, true)} : std::vector<GameVersionInfo>());
        // Files of the previous case must go before the restart, or its records and markers would
        // decide this one.
        fs::remove_all(GamePaths::Root());
        Restart();
        if (local) Versions().RefreshGameVersionData(Puzzle(local));
        // A row may set unpacked only together with a local version, since the marker is made for
        // that version.
        if (unpacked) MarkUnpacked(Puzzle(local));
        Offer(offered);
        EXPECT_EQ(GameHelper::GetH5GameVersionResult(offered), need) << what;
    }
}

}  // namespace
}  // namespace brisko
