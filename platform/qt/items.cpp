#include "platform/qt/items.h"

#include <QQmlProperty>

#include "platform/base/log.h"
#include "platform/ui/screen.h"

namespace brisko {
namespace {

// Signals declared in QML can be connected only to a slot, not to a function.
class Relay : public QObject {
    Q_OBJECT

public:
    Relay(QQuickItem& item, Action action) : QObject(&item), action_(std::move(action)) {}

    static int Slot() { return staticMetaObject.indexOfSlot("Fire()"); }

    Q_SLOT void Fire() { Contain(action_); }

private:
    Action action_;
};

const QQuickItem& CanvasItem() { return *Engine::Current().Root().Item(); }

}  // namespace

Vec2 WindowToWorld(QPointF point) {
    const Vec2 onCanvas = ToVec(CanvasItem().mapFromScene(point));
    return {onCanvas.x, Screen::CanvasSize().y - onCanvas.y};
}

QPointF WorldToWindow(Vec2 world) {
    return CanvasItem().mapToScene(QPointF(world.x, Screen::CanvasSize().y - world.y));
}

void OnSignal(QQuickItem& item, const char* signal, Action action) {
    const int index = item.metaObject()->indexOfSignal(signal);
    if (index >= 0) QMetaObject::connect(&item, index, new Relay(item, std::move(action)), Relay::Slot());
}

void OnPropertyChange(QQuickItem& item, const char* property, Action action) {
    // Through QML, which wakes the signal of an alias.
    QQmlProperty(&item, property).connectNotifySignal(new Relay(item, std::move(action)), Relay::Slot());
}

}  // namespace brisko

#include "items.moc"
