/*
 * Fits the scaled canvas into a desktop window and passes the window's events to the engine and
 * the pointer router. The constructor puts the scene's root into stage_ and leaving_ after it, so
 * that fading views lie in front. Pointer events go to Qt's items first and to router_ afterwards,
 * whereas keys reach router_ first, then the flagged QML buttons. A destroyed item comes back from
 * the scene through adoptDestroyedItem, and FadeOut may keep it until its animation ends.
 */
#include "platform/qt/phone_window.h"

#include <QPropertyAnimation>
#include <ranges>

#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "platform/qt/scene.h"
#include "platform/qt/scene_items.h"
#include "platform/ui/screen.h"

namespace brisko {
namespace {

// Shows beside the canvas in a window of another shape.
constexpr QRgb kSurround = 0x191424;

// The visible item with that flag set which is drawn last.
QQuickItem* FrontMost(QQuickItem& item, const char* flag) {
    // A hidden item rules out its whole subtree.
    if (!item.isVisible()) return nullptr;
    QList<QQuickItem*> children = SceneChildren(item);
    // The sort is stable, so siblings of equal z keep their order. Children A, B, C with z 0, 1, 0
    // become A, C, B and are searched as B, C, A, each before the parent that it covers.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children | std::views::reverse) {
        if (QQuickItem* found = FrontMost(*child, flag)) return found;
    }
    return item.property(flag).toBool() ? &item : nullptr;
}

// Presses the button with that flag in the front-most modal item, if it has one.
bool PressButton(const char* flag) {
    // The button is sought inside the modal item alone, so one behind it cannot be pressed.
    // Without a modal, or without a "click" method, the result is false and the key goes on to its
    // next use.
    QQuickItem* modal = FrontMost(*Engine::Current().Root().Item(), "modal");
    QQuickItem* button = modal ? FrontMost(*modal, flag) : nullptr;
    return button && QMetaObject::invokeMethod(button, "click");
}

// PhoneWindow::event casts to QPointerEvent on the strength of this answer, so a type listed here
// must derive from that class.
bool IsPrimaryPointerEvent(const QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            return static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton;
        // Moves pass whatever button is held; the router ignores them while nothing is pressed.
        case QEvent::MouseMove:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            return true;
        default:
            return false;
    }
}

}  // namespace

PhoneWindow::PhoneWindow() {
    Engine& engine = Engine::Current();
    setTitle(QCoreApplication::applicationName());
    setColor(kSurround);
    setMinimumSize({240, 240});

    stage_.setParentItem(contentItem());
    // With the origin at the top left, scaling leaves the corner where FitCanvas puts it.
    stage_.setTransformOrigin(QQuickItem::TopLeft);
    stage_.setClip(true);
    engine.Root().Item()->setParentItem(&stage_);
    leaving_.setParentItem(&stage_);
    leaving_.setEnabled(false);

    engine.CurrentScene().adoptDestroyedItem =
        lifetime_.Guard([this](QQuickItem& item) { return FadeOut(item); });
    engine.frameStarted.Add(lifetime_.Guard([this] { router_.OnFrame(); }));
    // stage_ is the context object of these four connections, which lets the destructor cut them
    // with one call.
    connect(this, &QWindow::widthChanged, &stage_, [this] { FitCanvas(); });
    connect(this, &QWindow::heightChanged, &stage_, [this] { FitCanvas(); });
    connect(this, &QWindow::activeChanged, &stage_, [this] { Engine::Current().SetFocused(isActive()); });
    connect(this, &QWindow::windowStateChanged, &stage_,
            [](Qt::WindowState state) { Engine::Current().SetPaused(state == Qt::WindowMinimized); });
}

// Runs before the members go, so that a late signal from the base class finds no handler.
PhoneWindow::~PhoneWindow() { disconnect(&stage_); }

void PhoneWindow::FitCanvas() {
    const QSizeF canvas(Screen::CanvasSize().x, Screen::CanvasSize().y);
    // The tighter side decides. A canvas of 400 by 800 in a window of 1000 by 800 gives min(2.5,
    // 1) = 1 and leaves 600 spare, so the stage starts at x = 300.
    const qreal scale = std::min(width() / canvas.width(), height() / canvas.height());
    const QSizeF spare = QSizeF(size()) - canvas * scale;
    stage_.setSize(canvas);
    leaving_.setSize(canvas);
    stage_.setPosition(QPointF(spare.width() / 2, spare.height() / 2).toPoint());
    // Size and position may change at an equal scale, so they are set above. The signal makes the
    // pictures repaint and is kept for real changes of scale.
    if (stage_.scale() == scale) return;
    stage_.setScale(scale);
    Q_EMIT canvasScaleChanged();
}

bool PhoneWindow::event(QEvent* event) {
    if (event->type() == QEvent::Close) {
        // The window stays, so that a running game can still be told.
        event->ignore();
        Engine::Current().Quit();
        return true;
    }
    const bool handled = QQuickWindow::event(event);
    // Qt must have handled the event by now, because the router reads from it which item grabbed
    // the press.
    if (IsPrimaryPointerEvent(*event)) router_.OnPointer(*static_cast<QPointerEvent*>(event));
    return handled;
}

void PhoneWindow::keyPressEvent(QKeyEvent* event) {
    router_.OnKey(*event);
    const int key = event->key();
    if (key == Qt::Key_Escape) {
        // Holding the key down goes back once; the repeats end here too.
        if (!event->isAutoRepeat() && !PressButton("back")) Contain(Screen::BackPressed());
        return;
    }
    const bool submits = (key == Qt::Key_Return || key == Qt::Key_Enter) && !event->isAutoRepeat();
    // Return that pressed a button stops here. Otherwise Qt passes it on to the focused item.
    if (!submits || !PressButton("main")) QQuickWindow::keyPressEvent(event);
}

// The node is gone for the program; only its looks linger, out of the scene and out of the pointer's reach.
bool PhoneWindow::FadeOut(QQuickItem& item) {
    const int milliseconds = item.property("fadeOutTime").toInt();
    // With false, Scene::Destroy hides the item and deletes it itself. A missing property reads as
    // 0 and ends here as well.
    if (milliseconds <= 0 || !item.isVisible()) return false;
    // The object parent decides who deletes the item, the visual parent where it is drawn; both
    // must leave the scene.
    item.setParent(&leaving_);
    item.setParentItem(&leaving_);
    auto* fade = new QPropertyAnimation(&item, "opacity", &item);
    fade->setDuration(milliseconds);
    fade->setEndValue(0);
    connect(fade, &QPropertyAnimation::finished, &item, &QObject::deleteLater);
    fade->start();
    return true;
}

}  // namespace brisko
