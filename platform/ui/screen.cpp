/*
 * Opens the app's window and keeps it, the scene's root and the canvas in step. The state hangs on
 * the current engine, and the canvas size follows from the orientation alone, so it is known
 * before Open. Pixel sizes are the canvas times the window's scale, or times 1 without a window.
 * Whenever the orientation changes, the root gets its new size before the window refits the
 * canvas.
 */
#include "platform/ui/screen.h"

#include <QScreen>

#include "platform/engine/engine.h"
#include "platform/qt/artwork.h"
#include "platform/qt/phone_window.h"
#include "platform/qt/qml_host.h"
#include "platform/ui/sprite.h"
#include "platform/ui/transform.h"

namespace brisko {
namespace {

// The share of the desktop that a new window may take.
constexpr qreal kDesktopShare = 0.88;

struct ScreenState {
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    int sleepTimeout = 0;
    Signal<> backPressed;
    // Does not own the window, which the engine does, and turns null by itself when the window is
    // destroyed.
    QPointer<PhoneWindow> window;
};

ScreenState& State() { return Engine::Current().Slot<ScreenState>(); }

QSize FitOnDesktop(const QWindow& window, QSize wanted) {
    const QSize room = window.screen()->availableSize() * kDesktopShare;
    // The bounded size equals the wanted one only if both sides fit, so a window is shrunk but
    // never enlarged. On a free desktop of 1920 x 1040 the room is 1690 x 915, and 720 x 1280
    // becomes 514 x 915.
    return wanted.boundedTo(room) == wanted ? wanted : wanted.scaled(room, Qt::KeepAspectRatio);
}

qreal PixelsPerUnit() { return State().window ? State().window->PixelsPerUnit() : 1; }

}  // namespace

PhoneWindow* PhoneWindow::Current() { return State().window; }

void Screen::Open(Vec2 size) {
    // A second call changes nothing, not even the size.
    if (State().window) return;
    // Frames, pictures and animations all belong to the main thread; a render thread would only add
    // hand-overs.
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP")) qputenv("QSG_RENDER_LOOP", "basic");
    // Made first, so that it outlives the views that the window is still fading out.
    QmlHost::Current();
    const auto window = std::make_shared<PhoneWindow>();
    Engine::Current().Own(window);
    State().window = window.get();

    const Vec2 canvas = CanvasSize();
    Transform(Engine::Current().Root()).SetSize(canvas);
    window->resize(size == Vec2() ? FitOnDesktop(*window, QSize(canvas.x, canvas.y)) : QSize(size.x, size.y));
    window->FitCanvas();
    // Without the picture the window opens all the same, with no icon of its own.
    if (const Texture icon = Texture::Load("Art/mascot_head")) {
        window->setIcon(QPixmap::fromImage(icon.Native()->Render({.pixels = {128, 128}})));
    }
    window->show();
}

Vec2 Screen::CanvasSize() {
    return Orientation() == ScreenOrientation::Portrait ? kPortraitCanvas
                                                        : Vec2{kPortraitCanvas.y, kPortraitCanvas.x};
}

int Screen::Width() { return qRound(CanvasSize().x * PixelsPerUnit()); }

int Screen::Height() { return qRound(CanvasSize().y * PixelsPerUnit()); }

void Screen::SetResolution(int width, int height) {
    // Qt sizes windows in device-independent units: at a ratio of 2, 1440 x 2560 resizes to 720 x
    // 1280.
    if (PhoneWindow* window = State().window)
        window->resize(QSize(width, height) / window->devicePixelRatio());
}

Rect Screen::SafeArea() { return {0, 0, static_cast<float>(Width()), static_cast<float>(Height())}; }

ScreenOrientation Screen::Orientation() { return State().orientation; }

void Screen::SetOrientation(ScreenOrientation orientation) {
    // Stores the new value and compares the old one in a single step. CanvasSize below reads the
    // stored value, so it must be in place by then.
    if (std::exchange(State().orientation, orientation) == orientation) return;
    Transform(Engine::Current().Root()).SetSize(CanvasSize());
    PhoneWindow* window = State().window;
    if (!window) return;
    // A window that the user has already given the new shape, or all of the desktop, stays as it is.
    const bool isWide = window->width() > window->height();
    // True when the window still has the old shape: wide though portrait is asked for, or not wide
    // though landscape is. A square one counts as not wide.
    if (window->windowState() == Qt::WindowNoState &&
        isWide == (orientation == ScreenOrientation::Portrait)) {
        // Swaps the sides around the same centre: 514 x 915 becomes 915 x 514.
        QRect turned({}, window->size().transposed());
        turned.moveCenter(window->geometry().center());
        const QRect desktop = window->screen()->availableGeometry();
        // The outer max wins, so a window too wide for the desktop lines up with its left edge and
        // sticks out on the right. On a desktop from 0 to 1919, a width of 915 at 1300 moves to
        // 1004. The next line does the same for the height.
        turned.moveLeft(std::max(desktop.left(), std::min(turned.left(), desktop.right() - turned.width())));
        turned.moveTop(std::max(desktop.top(), std::min(turned.top(), desktop.bottom() - turned.height())));
        window->setGeometry(turned);
    }
    window->FitCanvas();
}

int Screen::SleepTimeout() { return State().sleepTimeout; }

void Screen::SetSleepTimeout(int seconds) { State().sleepTimeout = seconds; }

Signal<>& Screen::BackPressed() { return State().backPressed; }

}  // namespace brisko
