/*
 * Opens the window on the test's engine and works it through the robot. Input methods settle the
 * screen first, so that positions are final, then send the input and step a frame in which the
 * game can react. QML animations move with each frame, and also in Settle(), which steps no frame.
 */
#include "tests/support/window_test.h"

#include <cstdlib>

#include "platform/engine/application.h"
#include "platform/engine/time.h"
#include "platform/ui/screen.h"
#include "platform/ui/views.h"

namespace brisko {

WindowTest::WindowTest() { OpenWindow(); }

WindowTest::~WindowTest() {
    // Stopped before the log is checked, so that warnings from the shutdown count too.
    StopEngine();
    EXPECT_EQ(Logged("QML warning"), expectQmlWarnings) << "QML's warnings are on standard error";
}

void WindowTest::OpenWindow() {
    Screen::Open(Screen::kPortraitCanvas);
    // Unscaled time keeps the animations moving while the game's own time is scaled down or
    // paused.
    engine->frameStarted.Add([this] { robot.AdvanceAnimations(Time::UnscaledDelta()); });
    Application::ProcessEvents();
}

void WindowTest::AddView(const std::string& path, std::string_view body) {
    AddResource(path + ".qml", "import QtQuick\nimport Brisko\n" + std::string(body));
}

Node WindowTest::Show(std::string_view body) {
    // A folder each, since QML does not look twice at what a folder holds.
    const std::string path = "Shown" + std::to_string(++shownViews_) + "/View";
    AddView(path, body);
    return Views::Instantiate(path);
}

void WindowTest::Settle() {
    // Layout, events and animations can give each other new work, so they take turns; four rounds
    // of 0.25 advance the animations by 1 in all.
    for (int round = 0; round < 4; ++round) {
        Views::FinishLayout();
        Application::ProcessEvents();
        robot.AdvanceAnimations(0.25);
    }
}

Vec2 WindowTest::CenterOf(const Node& node) {
    Settle();
    EXPECT_TRUE(node.IsActiveInHierarchy()) << "the node '" << node.Name() << "' is missing or hidden";
    return Transform(node).WorldRect().Center();
}

void WindowTest::Click(const Node& node, Robot::Device device) { ClickAt(CenterOf(node), device); }

void WindowTest::ClickAt(Vec2 world, Robot::Device device) {
    Settle();
    robot.Press(world, device);
    robot.Release(world);
    Step();
}

void WindowTest::Drag(const Node& node, Vec2 by, Robot::Device device) {
    constexpr int kMoves = 20;
    const Vec2 from = CenterOf(node);
    robot.Press(from, device);
    // Small steps look like a real drag, where one jump would not: with `by` at (0, 100), each
    // move covers 5.
    for (int move = 1; move <= kMoves; ++move) robot.MoveTo(Lerp(from, from + by, float(move) / kMoves));
    robot.MoveTo(from + by, 1);
    robot.Release(from + by);
    Step();
}

void WindowTest::Wheel(const Node& node, float notches) {
    robot.Wheel(CenterOf(node), notches);
    // Lets any scrolling that the wheel set off finish before the frame runs.
    Settle();
    Step();
}

void WindowTest::Type(const Node& field, std::string_view text) {
    // The click gives the field the focus, which the typed keys follow.
    Click(field);
    robot.Type(text);
    Step();
}

void WindowTest::PressKey(Robot::Key key) {
    Settle();
    robot.PressKey(key);
    Step();
}

fs::path WindowTest::Screenshot(const std::string& name) {
    Settle();
    const char* folder = std::getenv("BRISKO_SCREENSHOTS");
    const fs::path file = (folder ? fs::path(folder) : temp.Path()) / (name + ".png");
    // A `name` such as "hub/open" holds a folder, which must exist before the file is saved.
    fs::create_directories(file.parent_path());
    EXPECT_TRUE(robot.SaveScreenshot(file)) << file;
    return file;
}

}  // namespace brisko
