// The sample games, played with real input events.
#include "platform/ui/screen.h"
#include "session/storage/storage_games.h"
#include "tests/gamecentre/bridge/bridge_test.h"
#include "tests/support/zip_builder.h"

namespace brisko {
namespace {

// Adds page-level helpers to the bridge fixture: Open starts a game and waits for it, At turns an
// element into a screen point, and Tap clicks there, so that tests steer by CSS selector instead
// of by fixed coordinates.
class SampleGamesTest : public BridgeTest {
protected:
    // Waits until the page fills the screen and has been drawn: before that it takes no input.
    [[nodiscard]] bool Open(const std::string& scheme) {
        if (!Play(scheme)) return false;
        // The count goes 1, 2, 3, 4, 5 and then asks for no further frame, so the equality tested
        // below stays true once it is reached.
        Js("window.drawn = 0, (function count() { if (++drawn < 5) requestAnimationFrame(count); })()");
        return RunUntilJs(fmt::format("drawn == 5 && innerWidth == {}", Screen::Width()));
    }

    // The centre of an element of the page.
    Vec2 At(const std::string& selector) {
        // The selector is placed between single quotes in the script, so it must not contain one
        // itself.
        const auto at = Split(Js(fmt::format("(r => [r.x + r.width / 2, r.y + r.height / 2])"
                                             "(document.querySelector('{}').getBoundingClientRect())",
                                             selector)),
                              ',');
        const Rect screen = Transform(canvas).WorldRect();
        // The page measures y down from its top edge and the world measures it up from the bottom.
        // With a canvas at y 0 and 1280 high, an element centred 100 below the top lies at 1180.
        return {screen.x + ParseNumber<float>(at[0]).value(),
                screen.y + screen.height - ParseNumber<float>(at[1]).value()};
    }

    void Tap(const std::string& selector, Robot::Device device = Robot::Device::Mouse) {
        // A fatal assertion in a helper ends only the helper: the calling test records the failure
        // and goes on with its next line.
        ASSERT_TRUE(RunUntilJs(fmt::format("!!document.querySelector('{}')", selector)));
        ClickAt(At(selector), device);
    }

    void LeaveByTheBackArrow() {
        // Comparing with the count from before the tap keeps an earlier visit from passing for
        // this one.
        const size_t before = hubVisits.size();
        Tap("#back");
        ASSERT_TRUE(RunUntil([&] { return hubVisits.size() > before; }));
    }
};

// The page that the guide for game authors gives as the smallest, as it stands there.
std::string GuidesSmallestPage() {
    // canonical needs the path to exist and follows symbolic links, so the parent is that of the
    // real resources folder.
    const fs::path project = fs::canonical(ProgramFolder() / "../resources").parent_path();
    const std::string guide = ReadFile(project / "docs/bridge.md").value();
    // Searching from the heading skips earlier HTML blocks, and 8 is the length of the opening
    // fence with its line break.
    const size_t start = guide.find("```html\n", guide.find("## The smallest page")) + 8;
    return guide.substr(start, guide.find("```", start) - start);
}

TEST_F(SampleGamesTest, TheGuidesSmallestPageLandsAndLeavesByTheBackButton) {
    pb::GameInfo game;
    game.set_scheme("mygame");
    server.AddGame(game, BuildZip({{"1.0.0/index.html", GuidesSmallestPage()}}));
    ASSERT_TRUE(Play("mygame"));
    PressKey(Robot::Key::Escape);
    ASSERT_TRUE(RunUntil([&] { return !hubVisits.empty(); }));
    EXPECT_EQ(Fired(NotifyTypes::ExitLobby, "mygame"), 1);
}

TEST_F(SampleGamesTest, HomePassesALevelAndFindsItAgain) {
    Start();
    // Each triple is column, row and value. Left joins the two 8s of row 0 into 16, and an upward
    // swipe then joins that with the 16 in row 3.
    Block<StorageHome>().Home.Set(R"({"tiles":[[0,0,8],[1,0,8],[0,3,16]]})");
    ASSERT_TRUE(Open("home"));
    ASSERT_TRUE(RunUntilJs("!busy"));
    PressKey(Robot::Key::Left);
    ASSERT_TRUE(RunUntilJs("state.score == 16"));
    // The tile that has just appeared may stand between the two.
    Js("tiles.filter(tile => tile.value < 16).forEach(tile => remove(tile))");
    const Vec2 board = At("#board");
    robot.Press(board, Robot::Device::Finger);
    // World y grows upwards, so adding 150 swipes up.
    robot.MoveTo(board + Vec2{0, 150});
    robot.Release(board + Vec2{0, 150});
    ASSERT_TRUE(RunUntil([&] { return Fired(NotifyTypes::GamePassLevel, "home") == 1; }));
    LeaveByTheBackArrow();

    ASSERT_TRUE(Open("home"));
    EXPECT_EQ(Js("$('level').textContent"), "Level 2");
}

TEST_F(SampleGamesTest, VelmoraSpendsCoinsOnABoostAndKeepsItsContent) {
    ASSERT_TRUE(Open("velmora"));
    Tap("[data-move=drop]", Robot::Device::Finger);
    ASSERT_TRUE(RunUntilJs("state.score > 0"));
    Tap("#blast");
    ASSERT_TRUE(RunUntil([&] { return Fired(NotifyTypes::GameUseBoost, "velmora") == 1; }));
    EXPECT_EQ(server.GetPlayer().coins, 190U);

    Tap("#theme");
    ASSERT_TRUE(RunUntil([&] { return Js("state.theme") == "aurora"; }, 0.05));
    LeaveByTheBackArrow();
    ASSERT_TRUE(Open("velmora"));
    EXPECT_EQ(Js("$('themeNote').textContent"), "On");
}

TEST_F(SampleGamesTest, TandriContinuesARunAfterARewardedAd) {
    ASSERT_TRUE(Open("tandri"));
    ASSERT_TRUE(RunUntilAdsAreReady());
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeLeft);
    Tap("#world");
    // Tap waits for its element, so this line also waits until the run has settled.
    Tap(".settled .button");
    ASSERT_TRUE(RunUntil([] { return Mediation().IsShowing(); }));
    Mediation().FinishAd();
    // Going on past 10 metres is what lets the stored best be compared with 10 at the end.
    ASSERT_TRUE(RunUntilJs("run.continued && metres() > 10"));

    PressKey(Robot::Key::Escape);
    ASSERT_TRUE(RunUntil([&] { return !hubVisits.empty(); }));
    EXPECT_GT(Json::parse(Block<StorageTandri>().Tandri()).at("best"), 10);
}

}  // namespace
}  // namespace brisko
