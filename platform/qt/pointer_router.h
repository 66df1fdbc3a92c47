// Turns what the window's pointer and keys do into the events of PointerEvents components.
#pragma once

#include <QKeyEvent>
#include <QPointerEvent>
#include <vector>

#include "platform/ui/pointer_events.h"

namespace brisko {

// Qt has delivered an event before it comes here, so what covers a node also keeps its events from it.
class PointerRouter {
public:
    void OnPointer(const QPointerEvent& event);
    void OnKey(const QKeyEvent& event);
    void OnFrame();

private:
    void Press(Vec2 position, QQuickItem* target);
    void Move(Vec2 position);
    void Release(Vec2 position);
    void Select(const Node& node);
    void TellPressed(EventKind kind);

    // The listening nodes around the point of the press, innermost first.
    std::vector<Node> pressed_;
    Node selected_;
    EventData data_;
    bool dragging_ = false;
};

// Gives an event to every listener on `node`.
void Tell(const Node& node, EventKind kind, const EventData& data);

}  // namespace brisko
