// The fixture for anything on screen: the real window, worked with real input events.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/label.h"
#include "platform/ui/robot.h"
#include "tests/support/engine_test.h"

namespace brisko {

// A QML warning fails the test, unless it sets `expectQmlWarnings`. QML animations follow the test's frames.
class WindowTest : public virtual EngineTest {
protected:
    WindowTest();
    ~WindowTest() override;

    // Needed again only after the engine was restarted.
    void OpenWindow();
    // Shadows or adds the template at `path`; `body` follows the usual imports.
    void AddView(const std::string& path, std::string_view body);
    // Builds such a template at the top of the scene.
    Node Show(std::string_view body);

    // Lets layouts and entrance animations finish. No game time passes.
    void Settle();

    // Each settles first and steps one frame afterwards. A node that is missing or hidden fails the test;
    // one that is covered or scrolled out of sight gets no click, just as with a user.
    void Click(const Node& node, Robot::Device device = Robot::Device::Mouse);
    void ClickAt(Vec2 world, Robot::Device device = Robot::Device::Mouse);
    // From the node's centre, y up. It comes to rest before letting go, so nothing is flicked.
    void Drag(const Node& node, Vec2 by, Robot::Device device = Robot::Device::Mouse);
    // Negative notches scroll down.
    void Wheel(const Node& node, float notches);
    void Type(const Node& field, std::string_view text);
    void PressKey(Robot::Key key);

    // Saves <name>.png into the folder that BRISKO_SCREENSHOTS names, else into the test's own.
    fs::path Screenshot(const std::string& name);

    static std::string TextOf(const Node& label) { return Label(label).Text(); }

    Robot robot;
    bool expectQmlWarnings = false;

private:
    Vec2 CenterOf(const Node& node);

    int shownViews_ = 0;
};

}  // namespace brisko
