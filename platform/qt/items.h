// What the UI handles share when they talk to their QML items.
#pragma once

#include <QColor>
#include <QQuickItem>
#include <QVariant>

#include "platform/base/signal.h"
#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/ui/geometry.h"

namespace brisko {

// An empty node, like a missing property, reads as an invalid value and ignores a write.
inline QVariant Read(const Node& node, const char* property) {
    return node ? node.Item()->property(property) : QVariant();
}

inline void Write(const Node& node, const char* property, const QVariant& value) {
    if (node) node.Item()->setProperty(property, value);
}

inline Vec2 ToVec(QPointF point) { return {static_cast<float>(point.x()), static_cast<float>(point.y())}; }
inline Vec2 ToVec(QSizeF size) { return ToVec(QPointF(size.width(), size.height())); }
inline QColor ToQt(Color color) {
    QColor converted(color.Rgb());
    converted.setAlphaF(std::clamp(color.a, 0.f, 1.f));
    return converted;
}
inline Color ToColor(const QColor& color) {
    return Color::FromBytes(color.red(), color.green(), color.blue(), color.alpha());
}

// Between Qt's coordinates of an item, y down from its top left, and the node's own space, y up from its
// pivot.
inline Vec2 ItemToLocal(const QQuickItem& item, QPointF point) {
    const Vec2 offset = ToVec(point - item.transformOriginPoint());
    return {offset.x, -offset.y};
}
inline QPointF LocalToItem(const QQuickItem& item, Vec2 local) {
    return item.transformOriginPoint() + QPointF(local.x, -local.y);
}

// Between the window's coordinates and world space.
Vec2 WindowToWorld(QPointF point);
QPointF WorldToWindow(Vec2 world);

// Run `action` when the item emits `signal` ("clicked()"), or when its property changes.
void OnSignal(QQuickItem& item, const char* signal, Action action);
void OnPropertyChange(QQuickItem& item, const char* property, Action action);

// The signal that `node` keeps under `Tag`, which `connect` hooks up to the item when first asked for.
template <class Tag, class... Args>
Signal<Args...>& SignalOf(const Node& node, const std::function<void(QQuickItem&)>& connect) {
    struct Holder : Component {
        Signal<Args...> signal;
    };
    if (!node) return Engine::Current().Slot<Holder>().signal = {};
    if (auto* holder = node.GetComponent<Holder>()) return holder->signal;
    auto& holder = node.AddComponent<Holder>();
    holder.SetEnabled(false);  // It needs no frames.
    connect(*node.Item());
    return holder.signal;
}

}  // namespace brisko
