/*
 * Checks the web view host by launching a small console page and watching both ends: the callbacks
 * the page hears, and the state, logs and notifications the host leaves behind. The fixture
 * unpacks the page, then each test calls StartHost and launches. From there commands go from page
 * to host and answers return as callback strings, while play time and launch counts build up in
 * stored data across the launches of one test.
 */
#include "framework/data/game_data.h"
#include "gamehost/bridge/corvane_bridge.h"
#include "gamehost/catalogue/game_paths.h"
#include "gamehost/fileserver/simple_http_server.h"
#include "gamehost/launch/zip_wrapper.h"
#include "platform/engine/time.h"
#include "platform/text/url.h"
#include "platform/ui/screen.h"
#include "session/storage/storage_brisko.h"
#include "session/storage/storage_common.h"
#include "session/storage/storage_games.h"
#include "tests/support/game_page_test.h"

namespace brisko {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// The host alone, with the Bridge Console as its game. No loading page listens, so the test says when the
// page is ready.
class H5ManagerTest : public GamePageTest {
protected:
    // The initializer of game has run before this body, so its folder can be resolved here. A true
    // result from UnZip fails the test.
    H5ManagerTest() {
        const fs::path zip = ProgramFolder() / "../server-resources/console/1_0_0/console.zip";
        EXPECT_FALSE(ZipWrapper::UnZip(zip, GamePaths::Of(game)->gameFolder));
    }

    [[nodiscard]] bool Launch() {
        return Lands([&] { Host().Launch(game); });
    }
    int64_t PlayTime() const { return Block<StorageBrisko>().PlayTimeTotalSecondsDict.GetOr("console"); }

    GameVersionInfo game{.id = 4, .scheme = "console", .version = "1.0.0", .zipName = "console"};
};

TEST_F(H5ManagerTest, OpensThePageFromAFileTheFileServerOrItsOwnAddress) {
    StartHost();
    // The second is read before the launch and compared exactly with the address, so the clock
    // must not cross a second while the page loads.
    const auto expectPage = [&](const std::string& address, const char* safeArea) {
        const int64_t now = Time::UnixMs() / 1000;
        ASSERT_TRUE(Launch());
        EXPECT_EQ(Js("location.href"),
                  fmt::format("{}?time={}&apphost=true&version=1.0.0&release=1&playerid={}&safearea={}",
                              address, now, Block<StorageCommon>().PlayerId(), safeArea));
        EXPECT_THAT(Send("requestTimestamp?flow=Login"),
                    ElementsAre(R"(callbackRequestTimestamp({"flow":"Login","timestamp":"0"}))"));
    };
    expectPage(ToFileUrl(GamePaths::Root() / "console/1.0.0/index.html"), "0_0_720_1280_720_1280");

    StartFileServer();
    const int port = SimpleHTTPServer::LaunchedPort();
    expectPage(fmt::format("http://localhost:{}/console/1.0.0/index.html", port), "0_0_720_1280_720_1280");

    game.url = fmt::format("http://127.0.0.1:{}/console/1.0.0/index.html", port);
    game.orientation = "landscape";
    expectPage(game.url, "0_0_1280_720_1280_720");
    Post("backtogamecenter");
    ASSERT_TRUE(RunUntil([&] { return !hubVisits.empty(); }));
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
    // Three launches of game 4 leave one list entry but count as three visits.
    EXPECT_THAT(GameData::Instance().LocalData().myGameList, ElementsAre(4));
    EXPECT_EQ(GameData::Instance().LocalData().GetEnterGameTimes(4), 3);
}

TEST_F(H5ManagerTest, ReportsALoadOnceAndMatchesCommandsExactlyUnlessTheEngineLostTheirCase) {
    StartHost();
    StartFileServer();
    int loaded = 0;
    Host().Launch(game, [&](bool succeeded) { loaded += succeeded; });
    ASSERT_TRUE(RunUntil([&] { return loaded > 0; }));
    EXPECT_GT(Fired(NotifyTypes::LoadIndexPageProgress), 0);
    EXPECT_GE(Host().GetFlowTimestamp(FlowEnum::LOAD_INDEX_FINISHED), kStartUnixMs);

    EXPECT_THAT(Send("ServerTime"), IsEmpty());
    EXPECT_TRUE(Logged("No callback named ServerTime is registered!"));
    EXPECT_THAT(Send(""), IsEmpty());
    EXPECT_TRUE(Logged("Can't read a call of console: it names no command"));
    // The command is now the host part of a URL, whose case the engine may fold, so it has to
    // match in lower case too.
    Js("element(document.body, 'iframe').src = 'console://requestTimestamp?flow=Frame'");
    ASSERT_TRUE(RunUntilJs("received.length == 1"));

    // The page lands again, yet the callback and the success notification stay at one: they belong
    // to the launch, not to each page load.
    ASSERT_TRUE(Lands([] { Host().GetWebView()->Evaluate("location.reload()"); }));
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(Fired(NotifyTypes::LoadIndexPageSuccess), 1);
}

TEST_F(H5ManagerTest, ConflictsWaitAndPausesAreDroppedUntilEachLaunchsPageIsReady) {
    // Called before there is a host, callbackLogin is lost, while the conflict is kept until the
    // page is ready.
    CorvaneBridge::callbackCurrGameJS("callbackLogin");
    CorvaneBridge::callbackCurrGameJS(CorvaneBridge::kReplacedConflict);
    StartHost();
    ASSERT_TRUE(Launch());
    Host().NotifyApplicationPause(true);
    // Two calls of one conflict collapse into the last, so the page hears 2 and not 1.
    Host().CallJsFunction(CorvaneBridge::kProfileConflict, Json(1));
    Host().CallJsFunction(CorvaneBridge::kProfileConflict, Json(2));
    EXPECT_THAT(Heard(), IsEmpty());

    Host().OnH5PageLoadFinished();
    Host().NotifyApplicationPause(false);
    Host().NotifyApplicationQuit();
    EXPECT_THAT(Heard(),
                ElementsAre("callbackProfileConflict(2)", "callbackReplacedConflict()",
                            R"(callbackApplicationPause({"result":false}))", "callbackApplicationQuit()"));

    ASSERT_TRUE(Launch());
    Host().NotifyApplicationPause(true);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(H5ManagerTest, TheBackButtonOnlyAsksThePage) {
    StartHost();
    ASSERT_TRUE(Launch());
    // With the page's own leave emptied, a visit to the hub could come from the host alone.
    Js("Bridge.leave = () => {}");
    PressKey(Robot::Key::Escape);
    EXPECT_THAT(Heard(), ElementsAre("callbackOnBackButton()"));
    EXPECT_THAT(hubVisits, IsEmpty());
}

TEST_F(H5ManagerTest, EveryWayOutOfAVisitAddsItsWholeSeconds) {
    StartHost();
    const Action waysOut[] = {[] { Host().Close(); }, [] { Host().Hide(); }, [] { Host().Reload(); }};
    int64_t expected = 0;
    for (const Action& leave : waysOut) {
        Host().ReusableLaunch(game);
        // Each visit is cut to whole seconds before it is added: 2.99 three times gives 2, 4 and
        // 6, not the 8 that cutting the sum of 8.97 would give.
        clock->Advance(2.99);
        leave();
        EXPECT_EQ(PlayTime(), expected += 2);
    }
    // The clock has not been advanced since the Reload, so closing adds 0, and closing twice
    // changes nothing.
    Host().Close();
    Host().Close();
    EXPECT_EQ(PlayTime(), 6);
    EXPECT_EQ(Host().GetWebView(), nullptr);
    EXPECT_TRUE(Reported({R"("console")", R"("2")"}));
}

TEST_F(H5ManagerTest, ALateReplyDoesNotReachTheNextPage) {
    StartHost();
    ASSERT_TRUE(Launch());
    server.Inject({.route = "CListMail", .kind = Fault::Hold});
    Post("pullmail");
    // The request has to reach the server before the page goes, or there would be no late reply to
    // test.
    ASSERT_TRUE(RunUntilServerHas("CListMail"));

    Host().Hide();
    ASSERT_TRUE(Lands([&] { Host().ReusableLaunch(game); }));
    server.Release();
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_THAT(Send("pullmail"), ElementsAre(StartsWith("callbackPullMail(")));
    EXPECT_EQ(Fired(NotifyTypes::LoadIndexPageError), 0);
}

TEST_F(H5ManagerTest, AMissingPageOrAnUnsafeEntryIsAPageError) {
    StartHost();
    // Each row changes one field of a fresh copy. The second version leads back to the real page,
    // since console/../console/1.0.0 is console/1.0.0, and must still be refused.
    const std::pair<std::string GameVersionInfo::*, const char*> faults[] = {
        {&GameVersionInfo::version, "9.9.9"},     {&GameVersionInfo::version, "../console/1.0.0"},
        {&GameVersionInfo::zipName, ""},          {&GameVersionInfo::scheme, "http"},
        {&GameVersionInfo::scheme, "javascript"}, {&GameVersionInfo::url, "file:///etc/hostname"},
    };
    int errors = 0;
    for (const auto& [member, value] : faults) {
        GameVersionInfo faulty = game;
        faulty.*member = value;
        Host().Launch(faulty, [](bool) { FAIL() << "it loaded"; });
        ++errors;
        ASSERT_TRUE(RunUntil([&] { return Fired(NotifyTypes::LoadIndexPageError) == errors; })) << value;
        EXPECT_FALSE(Host().IsWebViewShowing());
    }
}

TEST_F(H5ManagerTest, ASaveNeverRunsAsScriptNorReachesTheLog) {
    StartHost();
    // The text holds what could end a string or script early: a quote, a backslash, a closing
    // script tag and U+2028, which older JavaScript reads as a line break. It must come back
    // unchanged.
    const std::string save = JsonText({{"name", "\"});broken=true;//\\ </script>\u2028 top secret"}});
    Block<StorageHome>().Home.Set(save);
    ASSERT_TRUE(Launch());
    Js("callbackGetStorage = ({ storage }) => (window.got = JSON.parse(storage).StorageHome.home)");
    Send("getstorage");
    EXPECT_EQ(Js("got"), save);

    // Without the function the call fails in the page, and the log must name the callback but
    // leave out its data.
    Js("delete window.callbackGetStorage");
    Post("getstorage");
    ASSERT_TRUE(RunUntil([&] { return Logged("[WebViewBridge] callbackGetStorage Callback error"); }));
    EXPECT_FALSE(Logged("top secret"));
}

}  // namespace
}  // namespace brisko
