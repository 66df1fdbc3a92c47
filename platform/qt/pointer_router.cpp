/*
 * Delivers the window's pointer and key input to the PointerEvents components of nodes. Press
 * gathers the listening nodes from the grabbing item upwards, and this list receives the rest of
 * the gesture. Release ends it as a click or, once the pointer has passed the threshold, as a drag
 * with a drop. Independently of that, one selected node receives the keys and an event per frame.
 * Handlers are reached through Tell, which wraps each call in Contain.
 */
#include "platform/qt/pointer_router.h"

#include "platform/base/log.h"
#include "platform/qt/items.h"
#include "platform/ui/transform.h"

namespace brisko {
namespace {

// Move compares squares and needs more than this distance: (10, 12) gives 244 against 256 and is
// no drag, (12, 12) gives 288 and is one.
constexpr float kDragThreshold = 16;

bool Listens(const Node& node) { return node.GetComponent<PointerEvents>(); }

// The front-most listening node at `position`.
Node ListenerAt(const Node& node, Vec2 position) {
    if (!node.IsActiveInHierarchy()) return {};
    const auto children = node.Children();
    // The last child lies in front. A child is tried before its parent and may be hit outside the
    // parent's rectangle.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (const Node found = ListenerAt(*child, position)) return found;
    }
    return Listens(node) && Transform(node).WorldRect().Contains(position) ? node : Node();
}

// A press on a game lands on one of the web engine's own items; the listeners are found from the web view.
// Those items come from a library built without type information, so the grabber is told apart by its
// meta-object alone.
QQuickItem* OwnItem(QObject* grabber) {
    if (!grabber || !grabber->metaObject()->inherits(&QQuickItem::staticMetaObject)) return nullptr;
    auto* item = static_cast<QQuickItem*>(grabber);
    for (QQuickItem* at = item; at; at = at->parentItem()) {
        // The base classes are searched too, so that a type derived from the web view is
        // recognised.
        for (const QMetaObject* meta = at->metaObject(); meta; meta = meta->superClass()) {
            if (std::string_view(meta->className()) == "QQuickWebEngineView") return at;
        }
    }
    return item;
}

}  // namespace

void Tell(const Node& node, EventKind kind, const EventData& data) {
    for (const auto& component : node.Components()) {
        auto* listener = dynamic_cast<PointerEvents*>(component.get());
        if (listener && listener->IsActiveAndEnabled()) Contain([&] { listener->OnEvent(kind, data); });
    }
}

void PointerRouter::OnPointer(const QPointerEvent& event) {
    if (event.points().isEmpty()) return;
    // Only the first point counts; further fingers are ignored.
    const QEventPoint& point = event.points().first();
    const Vec2 position = WindowToWorld(point.scenePosition());
    // A cancelled touch sends no PointerUp, EndDrag or Click.
    if (event.type() == QEvent::TouchCancel) return pressed_.clear();
    switch (point.state()) {
        case QEventPoint::Pressed:
            return Press(position, OwnItem(event.exclusiveGrabber(point)));
        case QEventPoint::Released:
            return Release(position);
        default:
            return Move(position);
    }
}

void PointerRouter::TellPressed(EventKind kind) {
    // Works on a copy, since a handler may bring about a change of pressed_.
    for (const Node& node : std::vector(pressed_)) Tell(node, kind, data_);
}

void PointerRouter::Press(Vec2 position, QQuickItem* target) {
    pressed_.clear();
    for (Node node(target); node; node = node.Parent()) {
        if (Listens(node)) pressed_.push_back(node);
    }
    data_ = {position, position, {}};
    dragging_ = false;
    // Selection comes before PointerDown. A press on no listener clears it.
    Select(pressed_.empty() ? Node() : pressed_.front());
    TellPressed(EventKind::PointerDown);
    TellPressed(EventKind::InitializePotentialDrag);
}

void PointerRouter::Move(Vec2 position) {
    const Vec2 delta = position - data_.position;
    // Until the drag begins, data_.position stays at the press, so small steps add up. Steps to 10
    // and then 20 from there send nothing first, then BeginDrag and Drag with a delta of 20. Later
    // moves need only differ from the last position.
    if (pressed_.empty() || delta.SquaredLength() <= (dragging_ ? 0 : kDragThreshold * kDragThreshold))
        return;
    data_.delta = delta;
    data_.position = position;
    if (!std::exchange(dragging_, true)) TellPressed(EventKind::BeginDrag);
    TellPressed(EventKind::Drag);
}

void PointerRouter::Release(Vec2 position) {
    if (pressed_.empty()) return;
    data_.position = position;
    TellPressed(EventKind::PointerUp);
    if (dragging_) {
        // The drop goes to the node now under the pointer, found by geometry, and precedes EndDrag
        // on the pressed nodes.
        Tell(ListenerAt(Engine::Current().Root(), position), EventKind::Drop, data_);
        TellPressed(EventKind::EndDrag);
    } else {
        // The click goes to the innermost node alone, unlike the other events of the press.
        Tell(pressed_.front(), EventKind::Click, data_);
    }
    pressed_.clear();
}

void PointerRouter::Select(const Node& node) {
    if (node == selected_) return;
    // selected_ already holds the new node when the old one hears of it.
    Tell(std::exchange(selected_, node), EventKind::Deselect, data_);
    Tell(node, EventKind::Select, data_);
}

void PointerRouter::OnKey(const QKeyEvent& event) {
    const int key = event.key();
    // A copy, so that the direction of a key does not overwrite the pointer's delta.
    EventData data = data_;
    // Right gives (1, 0) and Down (0, -1), with y up; other keys give zero and send no Move.
    data.delta = {static_cast<float>((key == Qt::Key_Right) - (key == Qt::Key_Left)),
                  static_cast<float>((key == Qt::Key_Up) - (key == Qt::Key_Down))};
    if (data.delta != Vec2()) Tell(selected_, EventKind::Move, data);
    if (key == Qt::Key_Return || key == Qt::Key_Enter) Tell(selected_, EventKind::Submit, data);
    if (key == Qt::Key_Escape) Tell(selected_, EventKind::Cancel, data);
}

void PointerRouter::OnFrame() { Tell(selected_, EventKind::UpdateSelected, data_); }

}  // namespace brisko
