// Works the open window as a user would, with real input events, and looks at the result.
#pragma once

#include <memory>
#include <string_view>

#include "platform/base/files.h"
#include "platform/ui/geometry.h"

namespace brisko {

// Points are in world space. While a robot exists, QML animations move only by AdvanceAnimations.
class Robot {
public:
    enum class Device { Mouse, Finger };
    enum class Key { Return, Escape, Backspace, Left, Right, Up, Down };

    Robot();
    ~Robot();

    void Press(Vec2 point, Device device = Device::Mouse);
    // `seconds` after the last event, which decides the speed of a flick.
    void MoveTo(Vec2 point, double seconds = 0.016);
    void Release(Vec2 point);
    // Positive notches turn the wheel away from the user.
    void Wheel(Vec2 point, float notches);
    void PressKey(Key key);
    void Type(std::string_view text);

    void ResizeWindow(Vec2 size);
    void SetMinimized(bool minimized);
    void CloseWindow();

    void AdvanceAnimations(double seconds);
    bool IsAnimating() const;

    Color ColorAt(Vec2 point) const;
    bool SaveScreenshot(const fs::path& png) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace brisko
