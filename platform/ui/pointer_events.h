// The pointer and selection events of one node.
#pragma once

#include "platform/base/signal.h"
#include "platform/engine/component.h"
#include "platform/ui/geometry.h"

namespace brisko {

enum class EventKind {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    Click,
    Drag,
    Drop,
    Scroll,
    UpdateSelected,
    Select,
    Deselect,
    Move,
    InitializePotentialDrag,
    BeginDrag,
    EndDrag,
    Submit,
    Cancel,
};

// Positions are in world space; Transform::WorldToLocal gives the local point.
struct EventData {
    Vec2 position;
    Vec2 pressPosition;
    // Since the last event of a drag (for BeginDrag, since the press); notches for Scroll; the direction for
    // Move.
    Vec2 delta;
};

// Add it to a node, or derive from it, and the node catches touches. A press on the node or on anything
// inside it counts; of nested listeners all hear the press and the drag, but only the innermost the click.
// A press selects the node; the selected node hears Return (Submit), Escape (Cancel) and the arrows (Move).
class PointerEvents : public Component {
public:
    Signal<EventKind, const EventData&> received;

    virtual void OnEvent(EventKind kind, const EventData& data) { received(kind, data); }

protected:
    // An override must call it.
    void OnCreate() override;
};

}  // namespace brisko
