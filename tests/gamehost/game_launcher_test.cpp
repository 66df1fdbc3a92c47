/*
 * Takes games through the whole launch: asking the catalogue, downloading or copying the zip,
 * checking it, unpacking it and handing the game over, or ending in a dialog. The fixture
 * publishes or ships a package, starts the launch and records the notifications on the way, so a
 * test can compare their order. Around that, tests block files, cut connections, leave a launch
 * halfway or replace it. They then check two things above all: what is left on disk, and whether
 * the next launch works.
 */
#include "gamehost/launch/game_launcher.h"

#include "framework/events/notify_manager.h"
#include "gamehost/catalogue/game_helper.h"
#include "gamehost/launch/zip_wrapper.h"
#include "gamehost/web/h5_manager.h"
#include "gamehost/web/hybird.h"
#include "platform/crypto/digest.h"
#include "platform/web/web_view.h"
#include "session/storage/storage_games.h"
#include "tests/gamehost/loading_page_test.h"
#include "tests/support/child_process.h"
#include "tests/support/file_size_limit.h"

namespace brisko {
namespace {

using enum NotifyTypes;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Listens to the launch's notifications while it plays the part of the player. The steps belong to
// the launch begun last; exits and lobbies add up over the whole test.
class GameLauncherTest : public LoadingPageTest, public INotifiable {
protected:
    GameLauncherTest() { NotifyManager::Instance().Register(*this); }

    bool HandleNotify(const Notify& notify) override {
        // The range relies on the order in which the enumerators are declared. Progress is left
        // out because the number of its notifications depends on how the data arrives, which would
        // make exact lists of steps impossible.
        const bool ofTheLaunch = notify.type >= StartEnterH5Game && notify.type <= LaunchH5Game;
        if (ofTheLaunch && notify.type != UpdatingProgress) steps.push_back(notify.type);
        if (notify.type == ExitLobby) ++exits;
        if (notify.type == LandLobby) ++lobbies;
        return false;
    }

    // Files lie in a folder named after the version, and the page's text repeats it, so
    // ExpectInstalled can tell which version has been unpacked.
    static std::string Package(const std::string& version) {
        return BuildZip({{version + "/index.html", "version " + version}});
    }

    // Puts the zip on the server and the game in the catalogue.
    GameVersionInfo Publish(const std::string& version, const std::string& zip) {
        GameVersionInfo game = Puzzle(version);
        // The checksum is taken from the very zip that is published, so even a bad package passes
        // the download and has to be caught while unpacking.
        game.md5 = crypto::Md5Hex(zip);
        // Dots in the version become underscores in the URL: 1.2.0 is found at
        // puzzle/1_2_0/pzl.zip.
        server.Put("puzzle/" + ReplaceAll(version, ".", "_") + "/pzl.zip", zip);
        catalogue = &Offer(game);
        return game;
    }
    GameVersionInfo Publish(const std::string& version) { return Publish(version, Package(version)); }

    // Lists the game as packaged with the app. With an empty zip no resource is added, so the copy
    // finds nothing to read.
    GameVersionInfo Ship(const std::string& zip) {
        SeedGames({Puzzle("1.0.0", true)});
        if (!zip.empty()) AddResource("StreamingAssets/pzl.zip", zip);
        catalogue = &Offer(Puzzle("1.0.0", true));
        return Puzzle("1.0.0", true);
    }

    void Begin(const GameVersionInfo& game) {
        // Must come before the launch, because a game that is already installed sends its
        // notifications within the call itself.
        steps.clear();
        GameHelper::LaunchH5Game(game);
    }
    bool Reached(NotifyTypes step) const { return std::ranges::count(steps, step) > 0; }

    // The text of the dialog that has ended the launch; empty when the game was handed over.
    std::string Outcome() {
        // Either end is enough, so a failed launch is noticed at once and not just after the wait
        // runs out.
        EXPECT_TRUE(RunUntil([&] { return Reached(LaunchH5Game) || InDialog(); }));
        return DismissDialog();
    }
    std::string Launch(const GameVersionInfo& game) {
        Begin(game);
        return Outcome();
    }

    // The zip has to be gone too: once a game is unpacked and recorded, its package is no longer
    // needed.
    static void ExpectInstalled(const GameVersionInfo& game) {
        EXPECT_EQ(ReadFile(PathsOf(game).versionFolder / "index.html"), "version " + game.version);
        EXPECT_EQ(GameHelper::GetH5GameVersionResult(game), EH5GameVersionResult::NO_NEED_UPDATE);
        EXPECT_FALSE(fs::exists(PathsOf(game).zip));
    }

    // The value of `expression` in the game's page, as text.
    std::string Js(const std::string& expression) {
        // Shared with the callback, since the page may answer after the wait below has given up
        // and this function has returned.
        const auto result = std::make_shared<std::optional<WebView::ScriptResult>>();
        Hybird::H5()->GetWebView()->Evaluate(expression, [result](const auto& given) { *result = given; });
        EXPECT_TRUE(RunUntil([&] { return result->has_value(); })) << expression;
        return result->value_or(WebView::ScriptResult{}).data;
    }

    Catalogue* catalogue = nullptr;
    std::vector<NotifyTypes> steps;
    int exits = 0;
    int lobbies = 0;
};

TEST_F(GameLauncherTest, DownloadsAndUnpacksANewGameAndThenLaunchesItAtOnce) {
    const GameVersionInfo game = Publish("1.2.0");

    Begin(game);
    EXPECT_EQ(InfoText(), "First time starting the game will take time to load");
    EXPECT_EQ(Outcome(), "");

    ExpectInstalled(game);
    EXPECT_THAT(steps, ElementsAre(StartEnterH5Game, UpdatingStarting, PreStartH5Game, UnzipStarting,
                                   UnzipFinished, LaunchH5Game));
    // The game is installed now, so the launch is through before Begin returns; no frame is run
    // before the steps are compared. PreStartH5Game follows LaunchH5Game here, while in a first
    // launch it comes before the unpacking.
    Begin(game);
    EXPECT_THAT(steps, ElementsAre(StartEnterH5Game, LaunchH5Game, PreStartH5Game));
    EXPECT_THAT(catalogue->requests, ElementsAre("puzzle", "puzzle"));
    EXPECT_THAT(ProductEvents(),
                ElementsAre("ENTER_GAME_PULL_LIST_YES", "ENTER_GAME_FIRST_LOADING",
                            "PULL_LIST_DOWNLOAD_SUCCESS", "DOWNLOAD_SUCCESS_DECOMPRESSION_SUCCESS",
                            "ENTER_GAME_PULL_LIST_YES", "ENTER_GAME_LOADING"));
}

TEST_F(GameLauncherTest, CopiesAPackagedGameEvenWithoutACatalogue) {
    const GameVersionInfo game = Ship(Package("1.0.0"));
    // The catalogue can't be reached, but what is packaged with the app needs neither it nor the
    // server.
    catalogue->games.reset();

    GameLauncher::Instance().PreLaunchH5Game(game, "mission", true, false);

    EXPECT_EQ(Outcome(), "");
    ExpectInstalled(game);
    EXPECT_EQ(GameLauncher::Instance().LaunchH5GameSource(), "mission");
    EXPECT_THAT(server.Requests(), IsEmpty());
    // For a copied package the unpacking is announced before PreStartH5Game, the other way round
    // than after a download.
    EXPECT_THAT(steps, ElementsAre(StartEnterH5Game, UpdatingStarting, UnzipStarting, PreStartH5Game,
                                   UnzipFinished, LaunchH5Game));
    EXPECT_THAT(ProductEvents(), ElementsAre("ENTER_GAME_PULL_LIST_YES", "PULL_LIST_COPY_SUCCESS",
                                             "COPY_SUCCESS_DECOMPRESSION_SUCCESS"));
}

TEST_F(GameLauncherTest, WithoutACatalogueALaunchAsksForOneAndEndsInADialog) {
    const GameVersionInfo game = Publish("1.0.0");
    // This game has to be downloaded, so the launch asks for the list once and gives up before its
    // first step when none comes.
    catalogue->games.reset();

    EXPECT_THAT(Launch(game), HasSubstr("Failed to connect"));

    EXPECT_THAT(steps, IsEmpty());
    EXPECT_THAT(catalogue->requests, ElementsAre("list"));
    EXPECT_THAT(ProductEvents(), ElementsAre("ENTER_GAME_PULL_LIST_NO"));
    EXPECT_EQ(exits, 1);
}

TEST_F(GameLauncherTest, AnUpdateReplacesTheOldVersionAndItsContentRecordsButFollowsNoLink) {
    MarkUnpacked(Puzzle("1.0.0"));
    // A record of extra content that belongs to the old version. If it outlived the update, the
    // content would count as present although its files went with the old folder.
    VersionManager::Instance().RecordDLCUnziped("puzzle@levels", {.md5 = "sum"});
    const fs::path outside = temp.Write("elsewhere/unrelase", "");
    // The link looks like one more old version of the game. The clean-up may remove the link, but
    // not what lies behind it.
    fs::create_directory_symlink(outside.parent_path(), GamePaths::Root() / "pzl/0.9.0");
    const GameVersionInfo game = Publish("1.1.0");

    Begin(game);
    EXPECT_EQ(InfoText(), "Game updating. More excellent features are coming soon");
    EXPECT_EQ(Outcome(), "");

    ExpectInstalled(game);
    EXPECT_FALSE(fs::exists(PathsOf(Puzzle("1.0.0")).versionFolder));
    EXPECT_TRUE(fs::exists(outside));
    EXPECT_EQ(VersionManager::Instance().GetUnzipedDLCMD5("puzzle@levels"), "");
}

TEST_F(GameLauncherTest, AZipOnDiskIsUsedOnlyWhenItsChecksumMatches) {
    // The right zip with a checksum needs no request at all. A zip of another version, or one that
    // can't be checked for lack of a checksum, is fetched anew with one HEAD and one GET.
    const struct {
        const char* onDisk;
        bool hasMd5;
        size_t requests;
    } cases[] = {{"1.1.0", true, 0}, {"1.0.0", true, 2}, {"1.1.0", false, 2}};
    for (const auto& [onDisk, hasMd5, requests] : cases) {
        GameVersionInfo game = Publish("1.1.0");
        if (!hasMd5) game.md5.clear();
        // The round before has installed the same version, and an installed game would never look
        // at the zip.
        ZipWrapper::DeleteGameRes(game.zipName);
        Write("pzl.zip", Package(onDisk));
        const size_t before = server.Requests().size();

        EXPECT_EQ(Launch(game), "");

        ExpectInstalled(game);
        EXPECT_EQ(server.Requests().size() - before, requests) << onDisk << " " << hasMd5;
    }
}

TEST_F(GameLauncherTest, TheSecondReaderTakesOverWhenTheFirstFails) {
    // The package brings a file of the same name. It has to replace this one, even if the first
    // reader stops at what is already there.
    Write("pzl/readme", "from an older package");
    const GameVersionInfo game =
        Publish("1.0.0", BuildZip({{"1.0.0/index.html", "version 1.0.0"}, {"readme", "new"}}));

    EXPECT_EQ(Launch(game), "");

    ExpectInstalled(game);
    EXPECT_EQ(ReadFile(GamePaths::Root() / "pzl/readme"), "new");
    EXPECT_EQ(ProductEvents().back(), "DOWNLOAD_SUCCESS_DECOMPRESSION_SUCCESS");
}

TEST_F(GameLauncherTest, ABadPackageIsDeletedAndNeverCountsAsUnpacked) {
    // In the third package the marker for a finished unpack comes along as an ordinary entry,
    // followed by one whose path climbs out of the folder. If the marker were taken at its word,
    // the broken install would count as complete.
    const std::pair<const char*, std::string> packages[] = {
        {"no zip", "<html>"},
        {"another version", Package("0.9.0")},
        {"forged marker",
         BuildZip({{"1.0.0/unrelase", ""}, {"1.0.0/index.html", ""}, {"../../escaped", ""}})}};
    for (const auto& [what, zip] : packages) {
        SCOPED_TRACE(what);
        const GameVersionInfo game = Publish("1.0.0", zip);

        EXPECT_THAT(Launch(game), HasSubstr("disk space"));

        EXPECT_EQ(ZipWrapper::GetGameState(game), ZipState::NeedUnzip);
        EXPECT_FALSE(fs::exists(PathsOf(game).zip));
        EXPECT_FALSE(VersionManager::Instance().GetGameLocalVersionInfo(game.id));
        EXPECT_EQ(ProductEvents().back(), "DOWNLOAD_SUCCESS_DECOMPRESSION_FAIL");
    }
}

TEST_F(GameLauncherTest, AnEntryWhoseNamesAreNoPathSegmentsTouchesNothing) {
    MarkUnpacked(Puzzle("1.0.0"));
    // Each of the three fields becomes part of a path on disk or of the URL. An empty name, a step
    // upwards or a slash must stop the launch before anything is deleted or fetched, so the
    // installed version stays whole.
    for (const auto field :
         {&GameVersionInfo::zipName, &GameVersionInfo::version, &GameVersionInfo::scheme}) {
        for (const char* name : {"", "..", "a/b"}) {
            GameVersionInfo game = Publish("2.0.0");
            game.*field = name;
            EXPECT_THAT(Launch(game), HasSubstr("An error has occurred")) << name;
        }
    }
    EXPECT_THAT(server.Requests(), IsEmpty());
    EXPECT_EQ(ZipWrapper::GetGameState(Puzzle("1.0.0")), ZipState::Unzipped);
}

TEST_F(GameLauncherTest, AFailedDownloadKeepsTheOldVersionAndItsOwnProgress) {
    MarkUnpacked(Puzzle("1.0.0"));
    const GameVersionInfo game = Publish("1.1.0");
    // Four cuts use up the first attempt and its three retries. Each leaves 10 bytes more, so the
    // next launch asks for the rest from byte 40 on.
    server.SetFault(ResourceServer::CutAfter(10, 4));

    EXPECT_THAT(Launch(game), HasSubstr("Failed to connect"));
    EXPECT_EQ(ProductEvents().back(), "PULL_LIST_DOWNLOAD_FAIL");
    EXPECT_EQ(ZipWrapper::GetGameState(Puzzle("1.0.0")), ZipState::Unzipped);

    EXPECT_EQ(Launch(game), "");
    EXPECT_THAT(server.Requests(), testing::Contains(HasSubstr("bytes=40-")));
}

TEST_F(GameLauncherTest, WhicheverWriteFailsTheLaunchEndsInTheDiskDialogAndTheNextOneWorks) {
    const GameVersionInfo game = Publish("1.0.0");
    // The names follow a launch from the download through the unpacking to the two records. The
    // comparison with the zip name picks the game's folder, the one place where a plain file is in
    // the way instead of a folder.
    for (const char* blocked : {"pzl.zip.temp", "pzl.zip", "pzl", "dlc.txt", "gamelist.txt"}) {
        SCOPED_TRACE(blocked);
        // The round before has ended with an installed game, so both the records and the files
        // must go for this launch to start from nothing.
        VersionManager::Instance().ResetLocalGameVersion();
        fs::remove_all(GamePaths::Root());
        // A folder where a file should go, and a file for the one folder.
        Write(blocked == game.zipName ? fs::path(blocked) : fs::path(blocked) / "inside", "");

        EXPECT_THAT(Launch(game), HasSubstr("disk space"));

        fs::remove_all(GamePaths::Root() / blocked);
        EXPECT_EQ(Launch(game), "");
        ExpectInstalled(game);
    }
}

// A page that has loaded says nothing about the game's files when it breaks: its process ends, as a phone
// ends one that takes too much memory, or the game goes to a page that isn't there.
TEST_F(GameLauncherTest, APageThatBreaksAfterItLoadedLeavesItsGameInstalledAndItsSaveKept) {
    // A real page is needed here, so the manager that loads games into the web view is added.
    Hybird::Instance().AddManager<H5Manager>(Hybird::kH5Game);
    const std::string zip =
        ReadFile(ProgramFolder() / "../server-resources/console/1_0_0/console.zip").value();
    server.Put("console/1_0_0/console.zip", zip);
    const GameVersionInfo game{.id = 4,
                               .name = "Console",
                               .scheme = "console",
                               .version = "1.0.0",
                               .zipName = "console",
                               .md5 = crypto::Md5Hex(zip)};
    catalogue = &Offer(game);
    // Waits for one more lobby notification than before the launch, since the count isn't reset
    // between launches.
    const auto play = [&] {
        const int before = lobbies;
        Begin(game);
        return RunUntil([&] { return lobbies > before; });
    };
    const std::pair<const char*, Action> breakages[] = {
        {"its process ends",
         [] {
             // Only processes below this one are looked for, so pages of other programs on the
             // machine are left alone.
             const std::vector<pid_t> pages = PageProcessesBelow(::getpid());
             ASSERT_FALSE(pages.empty());
             for (const pid_t page : pages) ::kill(page, SIGKILL);
         }},
        {"it leaves for a missing page", [&] { Js("location.href = 'missing.html'"); }},
    };

    ASSERT_TRUE(play());
    for (int level = 0; const auto& [what, breakIt] : breakages) {
        SCOPED_TRACE(what);
        // Each round saves another level, so the save of the round before can't pass for this one.
        const std::string save = fmt::format(R"({{"level":{}}})", ++level);
        Js("send('uploadstorage?home=" + save + "')");
        // The save has to have reached the storage before the page breaks, otherwise its loss
        // would say nothing about the launcher.
        ASSERT_TRUE(
            RunUntil([&] { return StorageManager::Instance().GetStorage<StorageHome>().Home() == save; }));
        breakIt();
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(InDialog()); }));
        EXPECT_THAT(DismissDialog(), HasSubstr("An error has occurred"));

        EXPECT_EQ(ZipWrapper::GetGameState(game), ZipState::Unzipped);
        EXPECT_EQ(VersionManager::Instance().GetGameLocalVersion(game.id), "1.0.0");
        const size_t requests = server.Requests().size();
        ASSERT_TRUE(play());
        // The game opens again from its installed files: no request goes to the server after the
        // breakdown.
        EXPECT_EQ(server.Requests().size(), requests);
        Js("Bridge.ask('getstorage', 'callbackGetStorage')"
           ".then(answer => window.save = JSON.parse(answer.storage).StorageHome.home)");
        // The bridge answers later than the script returns, so the page keeps the save in a
        // variable that is asked for until it matches.
        EXPECT_TRUE(RunUntil([&] { return Js("window.save ?? ''") == save; }));
    }
}

// The package was good: only the record of it could not be written. The next run, with room, needs no
// download.
TEST_F(GameLauncherTest, ARecordThatCantBeWrittenKeepsTheVerifiedZipAndTheSealedInstall) {
    const GameVersionInfo game = Publish("1.0.0");
    for (const char* blocked : {"dlc.txt", "gamelist.txt"}) {
        SCOPED_TRACE(blocked);
        VersionManager::Instance().ResetLocalGameVersion();
        fs::remove_all(GamePaths::Root());
        // A folder under the record's name makes writing the record fail after the package has
        // been downloaded and checked.
        Write(fs::path(blocked) / "inside", "");
        EXPECT_THAT(Launch(game), HasSubstr("disk space"));

        fs::remove_all(GamePaths::Root() / blocked);
        RestartOnLoadingPage();
        // The restart begins a new run, so the fixture has to sign up for notifications and offer
        // the catalogue again.
        NotifyManager::Instance().Register(*this);
        catalogue = &Offer(game);
        const size_t requests = server.Requests().size();
        EXPECT_EQ(Launch(game), "");
        ExpectInstalled(game);
        // The zip or the unpacked folder kept from the failed run has to be enough, so not even a
        // HEAD is sent.
        EXPECT_EQ(server.Requests().size(), requests);
    }
}

TEST_F(GameLauncherTest, AFailedCopyEndsInTheDiskDialogAndLeavesNoZip) {
    // No resource is added, so the copy fails for want of a source. The second half has one, but
    // it is twice as large as the limit on files allows.
    const GameVersionInfo game = Ship("");
    EXPECT_THAT(Launch(game), HasSubstr("disk space"));

    Ship(std::string(2'000'000, 'x'));
    const FileSizeLimit limit(1'000'000);
    EXPECT_THAT(Launch(game), HasSubstr("disk space"));
    EXPECT_FALSE(fs::exists(PathsOf(game).zip));
    EXPECT_EQ(ProductEvents().back(), "PULL_LIST_COPY_FAIL");
}

TEST_F(GameLauncherTest, ADownloadThatWasLeftGoesOnForTheNextLaunch) {
    const GameVersionInfo game = Publish("1.0.0");
    // Holds the download back so that the launch can be left while it is still waiting.
    server.SetFault(server.Stall());
    Begin(game);
    Advance(3.2);

    Click(InLaunch("CloseButton"));
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(ProductEvents().back(), "ENTER_GAME_FIRST_LOADING_QUIT");
    server.Release();
    // Leaving ends the launch but not the download. The zip arrives in full and is then left
    // alone: nobody is waiting for the game, so unpacking must not start.
    ASSERT_TRUE(RunUntil([&] { return fs::exists(PathsOf(game).zip); }));
    Step(5);
    EXPECT_FALSE(Reached(UnzipStarting));

    EXPECT_EQ(Launch(game), "");
    // One HEAD and one GET for both launches, since the second one finds the finished zip.
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(GameLauncherTest, ALaunchThatIsLeftAtAnyFrameStaysLeftAndTheNextOneIsWhole) {
    std::vector<ZipEntry> files = {{"1.0.0/index.html", "version 1.0.0"}};
    // Many small entries draw the unpacking out over several frames, so there is something to
    // interrupt. The last one, 299, shows later whether the unpack was complete.
    for (int i = 0; i < 300; ++i) files.push_back({fmt::format("1.0.0/{}", i), "data"});
    const GameVersionInfo game = Ship(BuildZip(files));

    // From the middle of the copy to the last step of the unpack.
    for (const int frames : {0, 1, 2, 3}) {
        SCOPED_TRACE(frames);
        ZipWrapper::DeleteGameRes(game.zipName);
        Begin(game);
        // With 0 the launch is left right after it began, with 1 as soon as the unpacking is
        // announced, and with 2 and 3 one or two frames after that.
        if (frames > 0) {
            ASSERT_TRUE(RunUntil([&] { return Reached(UnzipStarting); }));
            Step(frames - 1);
        }
        GameLauncher::Instance().ExitLaunchingH5Game();
        const auto before = steps;
        // The last two launches follow at once, while the unpack may still be at work.
        if (frames < 2) Advance(1);
        // A launch that has been left must not send one more step, even if its work goes on in the
        // background.
        EXPECT_EQ(steps, before);

        EXPECT_EQ(Launch(game), "");
        EXPECT_EQ(ReadFile(PathsOf(game).versionFolder / "299"), "data");
        // Begin has cleared the steps, so a late hand-over from the abandoned launch would show up
        // here as a second one.
        EXPECT_EQ(std::ranges::count(steps, LaunchH5Game), 1);
    }
}

TEST_F(GameLauncherTest, ANewLaunchReplacesTheOneUnderWay) {
    GameVersionInfo installed = Puzzle("3.0.0");
    installed.id = 8;
    installed.zipName = "other";
    MarkUnpacked(installed);
    const GameVersionInfo slow = Publish("1.0.0");
    // The second game needs its own entry in the same catalogue, because Publish has just replaced
    // the catalogue with one made for the slow game.
    catalogue->games->gameList.push_back(installed);
    Begin(slow);

    Begin(installed);
    // The download of the replaced launch runs on to its end. The extra steps after it would let
    // that launch carry on with unpacking if it weren't really over.
    ASSERT_TRUE(RunUntil([&] { return fs::exists(PathsOf(slow).zip); }));
    Step(5);

    // These are the steps of an installed game alone. The slow game adds none, and the launcher
    // names the newer game as the current one.
    EXPECT_THAT(steps, ElementsAre(StartEnterH5Game, LaunchH5Game, PreStartH5Game));
    EXPECT_EQ(GameLauncher::Instance().CurrLaunchingGameVersionInfo(), installed);
}

}  // namespace
}  // namespace brisko
