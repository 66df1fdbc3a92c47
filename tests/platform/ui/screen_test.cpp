/*
 * Checks the canvas and the nodes on it as a program sees them: window size and orientation, the
 * desktop's pause, back and quit, dialogs, templates, coordinates and tweens. The canvas measures
 * 720 by 1280 upright, with world positions counted from the bottom left and y up. The expected
 * numbers follow from that, whatever the size of the window. Tests of time step the engine by
 * fixed amounts, so that tweens land on exact values.
 */
#include "platform/ui/screen.h"

#include "platform/engine/time.h"
#include "platform/ui/controls.h"
#include "platform/ui/tween.h"
#include "platform/ui/views.h"
#include "tests/support/window_test.h"

namespace brisko {
namespace {

using ScreenTest = WindowTest;

MATCHER_P2(IsAt, x, y, "") { return (Vec2{arg.x, arg.y} - Vec2{float(x), float(y)}).SquaredLength() < 0.01; }

TEST_F(ScreenTest, TheCanvasFitsAnyWindowAndTurns) {
    const Button corner = Show("PillButton { anchors.right: parent.right; anchors.bottom: parent.bottom }");
    int clicks = 0;
    corner.OnClick().Add([&] { ++clicks; });
    const int fullWidth = Screen::Width();

    robot.ResizeWindow({500, 640});
    ASSERT_TRUE(RunUntil([&] { return Screen::Width() == fullWidth / 2; }));
    // The button's centre is 160 from the right edge, 720 - 160 = 560, however small the window
    // is. After the turn the canvas is 1280 wide, which gives 1120.
    EXPECT_THAT(corner.Position(), IsAt(560, 48));
    Click(corner);

    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    ASSERT_TRUE(RunUntil([&] { return Screen::Height() == fullWidth / 2; }));
    EXPECT_THAT(corner.Position(), IsAt(1120, 48));
    Click(corner);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ScreenTest, TheDesktopPausesQuitsAndGoesBack) {
    robot.SetMinimized(true);
    EXPECT_TRUE(engine->IsPaused());
    robot.SetMinimized(false);
    EXPECT_FALSE(engine->IsPaused());

    int backs = 0;
    Screen::BackPressed().Add([&] { ++backs; });
    const Node page = Show("PageView { TitleBar {} }");
    Button(page.Find("CloseButton")).OnClick().Add([&] { page.Destroy(); });
    // The open page takes the first Escape, which presses its close button. Only with the page
    // gone does the second one reach BackPressed.
    PressKey(Robot::Key::Escape);
    EXPECT_FALSE(page);
    EXPECT_EQ(backs, 0);
    PressKey(Robot::Key::Escape);
    EXPECT_EQ(backs, 1);

    robot.CloseWindow();
    EXPECT_TRUE(RunUntil([&] { return engine->QuitRequested(); }));
}

TEST_F(ScreenTest, ADestroyedDialogFadesOutButIsGoneForTheProgramAndThePointer) {
    const Button below = Show("Pressable { anchors.fill: parent; Rectangle { anchors.fill: parent } }");
    int clicks = 0;
    below.OnClick().Add([&] { ++clicks; });
    const Node dialog = Show("DialogView {}");
    Settle();

    dialog.DestroyNow();
    EXPECT_FALSE(engine->Root().FindDeep("BG"));
    // The dialog can no longer be found in the tree, yet it is still fading on the screen, and the
    // press below must go through to the button under it.
    EXPECT_NE(robot.ColorAt({10, 10}), Color());
    robot.Press({10, 10});
    robot.Release({10, 10});
    EXPECT_EQ(clicks, 1);
    Settle();
    EXPECT_EQ(robot.ColorAt({10, 10}), Color());
}

TEST_F(ScreenTest, BadTemplatesAreReported) {
    AddView("Broken", "Item { nonsense: 1 }");
    AddView("NoItem", "QtObject {}");
    for (const char* path : {"Missing", "Broken", "NoItem", "../resources/Scenes/Start"}) {
        EXPECT_THROW(Views::Instantiate(path), ViewError) << path;
    }
    // A template that fails must not leave a half-built node behind.
    EXPECT_THAT(engine->Root().Children(), testing::IsEmpty());

    // A missing picture gives a warning rather than a ViewError, so it has to be announced before
    // the view is shown.
    expectQmlWarnings = true;
    Show(R"(Picture { source: "Art/missing" })");
}

TEST_F(ScreenTest, TransformsHaveYUpAndTurnCounterClockwise) {
    const Transform panel = Show(R"(Item {
        x: 100; y: 80; width: 400; height: 200
        Item { objectName: "Dot"; x: 300; y: 40; width: 20; height: 20; transformOrigin: Item.TopLeft }
    })");
    const Transform dot = panel.Find("Dot");
    EXPECT_EQ(dot.LocalRect(), (Rect{0, -20, 20, 20}));
    EXPECT_THAT(dot.AnchoredPosition(), IsAt(300, -40));
    // Measured from the panel's centre: 300 - 200 = 100 across and 100 - 40 = 60 up.
    EXPECT_THAT(dot.LocalPosition(), IsAt(100, 60));
    EXPECT_THAT(dot.Position(), IsAt(400, 1160));

    panel.SetLocalEulerAngles({0, 0, 90});
    // The panel's centre is at (300, 1100). A quarter turn takes (100, 60) to (-60, 100), hence
    // (240, 1200).
    EXPECT_THAT(dot.Position(), IsAt(240, 1200));
    panel.SetLocalEulerAngles({});
    panel.SetLocalScale({2, 0.5, 1});
    // Scaled, the same offset is (200, 30), hence (500, 1130).
    EXPECT_THAT(dot.Position(), IsAt(500, 1130));

    dot.SetParentKeepingPosition({});
    EXPECT_THAT(dot.TopLeft(), IsAt(500, 150));
    dot.SetOffsets({10, 20}, {-30, -40});
    // The offsets are margins within the canvas: 720 - 10 - 30 = 680 wide and 1280 - 20 - 40 =
    // 1220 high.
    EXPECT_EQ(dot.WorldRect(), (Rect{10, 20, 680, 1220}));
}

TEST_F(ScreenTest, ATweenFollowsGameTimeAndEndsWithItsNode) {
    const Transform coin = Node::Create("Coin");
    int completions = 0;
    const auto count = [&] { ++completions; };
    coin.SetPosition({0, 0, 0});
    Tween::Move(coin, {400, 800, 0}, 1).OnComplete(count);
    Step(1, 0.5);
    Time::SetScale(0);
    Step(1, 5);
    // Half the time gives three quarters of the way, as the tween slows towards its end. The five
    // seconds at scale 0 add nothing.
    EXPECT_THAT(coin.Position(), IsAt(300, 600));
    Time::SetScale(1);
    Step(2, 0.5);
    EXPECT_THAT(coin.Position(), IsAt(400, 800));
    EXPECT_EQ(completions, 1);

    // Kill(true) jumps to the end and counts as completed; the plain Kill on the next line leaves
    // the scale at 3 and counts nothing.
    Tween::Scale(coin, 3, 1).OnComplete(count).Kill(true);
    Tween::Scale(coin, 9, 1).OnComplete(count).Kill();
    Step(3, 0.5);
    EXPECT_EQ(coin.LocalScale(), Vec3::All(3));
    Tween::Fade(coin, 0, 1).OnComplete(count);
    coin.Destroy();
    Step(3, 0.5);
    // The move and the first scale completed. The fade went with its node and must not report.
    EXPECT_EQ(completions, 2);
}

}  // namespace
}  // namespace brisko
