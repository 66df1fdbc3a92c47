/*
 * Turns world points into window pixels, sends Qt mouse, touch, wheel and key events there, and
 * replaces Qt's animation clock with one moved by hand. Press notes its device, and MoveTo and
 * Release follow it, so a gesture stays with one device from start to end. Whatever touches the
 * window goes through Window(), which throws if none is open; the animation calls need no window.
 */
#include "platform/ui/robot.h"

#include <QAnimationDriver>
#include <QTest>
#include <stdexcept>

#include "platform/qt/convert.h"
#include "platform/qt/items.h"
#include "platform/qt/phone_window.h"

namespace brisko {
namespace {

class SteppedAnimations : public QAnimationDriver {
public:
    // Takes over from Qt's own driver, so animations no longer follow real time.
    SteppedAnimations() { install(); }

    void Advance(double seconds) {
        // Time that passes while nothing is animated is dropped.
        if (!isRunning()) return;
        // Summed as a double so that fractions are not lost: two steps of 1/60 s read as 16 and
        // then 33 ms, where whole milliseconds would give 32.
        milliseconds_ += seconds * 1000;
        advance();
    }

private:
    // Qt counts a driver's time from its start.
    void start() override {
        milliseconds_ = 0;
        QAnimationDriver::start();
    }
    qint64 elapsed() const override { return static_cast<qint64>(milliseconds_); }

    double milliseconds_ = 0;
};

PhoneWindow* Window() {
    if (PhoneWindow* window = PhoneWindow::Current()) return window;
    throw std::logic_error("the robot needs an open window");
}

QPoint At(Vec2 world) { return WorldToWindow(world).toPoint(); }

QTest::QTouchEventSequence Touch() {
    // Registered with Qt for the rest of the process.
    static QPointingDevice* const screen = QTest::createTouchDevice();
    // The sequence sends its events when it is destroyed, so each caller's statement delivers its
    // touch at its semicolon.
    return QTest::touchEvent(Window(), screen);
}

}  // namespace

struct Robot::State {
    SteppedAnimations animations;
    Device device = Device::Mouse;
};

Robot::Robot() : state_(std::make_unique<State>()) {}

Robot::~Robot() = default;

void Robot::Press(Vec2 point, Device device) {
    state_->device = device;
    if (device == Device::Mouse) return QTest::mousePress(Window(), Qt::LeftButton, {}, At(point));
    Touch().press(0, At(point));
}

void Robot::MoveTo(Vec2 point, double seconds) {
    if (state_->device == Device::Mouse) return QTest::mouseMove(Window(), At(point), qRound(seconds * 1000));
    Touch().move(0, At(point));
    // Qt holds a touch's moves back until the next drawing.
    Window()->grabWindow();
}

void Robot::Release(Vec2 point) {
    // Goes back to the mouse while reading the old device, so a MoveTo after a finger is lifted
    // moves the mouse.
    if (std::exchange(state_->device, Device::Mouse) == Device::Mouse) {
        return QTest::mouseRelease(Window(), Qt::LeftButton, {}, At(point));
    }
    // Press, MoveTo and Release share touch id 0, which makes them one finger to Qt.
    Touch().release(0, At(point));
}

void Robot::Wheel(Vec2 point, float notches) {
    // Qt counts 120 to a notch, so half a notch is 60.
    const QPoint turn(0, qRound(notches * float{QWheelEvent::DefaultDeltasPerStep}));
    QWheelEvent event(At(point), Window()->mapToGlobal(At(point)), {}, turn, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(Window(), &event);
}

void Robot::PressKey(Key key) {
    // Indexed by Key, so the order must match the enum: Key::Left is 3 and finds Qt::Key_Left. A
    // new key needs an entry in both.
    constexpr Qt::Key kKeys[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Left,
                                 Qt::Key_Right,  Qt::Key_Up,     Qt::Key_Down};
    QTest::keyClick(Window(), kKeys[static_cast<int>(key)]);
}

void Robot::Type(std::string_view text) {
    // Goes by whole code points, so that a character made of two UTF-16 units arrives in a single
    // key event.
    for (const char32_t character : ToQt(text).toStdU32String()) {
        QTest::sendKeyEvent(QTest::Click, Window(), Qt::Key_unknown, QString::fromUcs4(&character, 1), {});
    }
}

void Robot::ResizeWindow(Vec2 size) { Window()->resize(qRound(size.x), qRound(size.y)); }

void Robot::SetMinimized(bool minimized) {
    Window()->setWindowState(minimized ? Qt::WindowMinimized : Qt::WindowNoState);
}

void Robot::CloseWindow() { Window()->close(); }

void Robot::AdvanceAnimations(double seconds) { state_->animations.Advance(seconds); }

bool Robot::IsAnimating() const {
    // Qt starts and stops its driver through two queued calls, one after the other.
    for (int call = 0; call < 2; ++call) QCoreApplication::sendPostedEvents();
    return state_->animations.isRunning();
}

Color Robot::ColorAt(Vec2 point) const {
    const QImage shot = Window()->grabWindow();
    // The shot is in device pixels and At is not: at a ratio of 2, (10, 20) is read at (20, 40).
    return ToColor(shot.pixelColor(At(point) * shot.devicePixelRatio()));
}

bool Robot::SaveScreenshot(const fs::path& png) const {
    // Written as PNG whatever the path's extension; false when saving fails.
    return Window()->grabWindow().save(ToQt(png.string()), "png");
}

}  // namespace brisko
