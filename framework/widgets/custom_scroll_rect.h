// Reports the drags of a scroll view that may sit inside another, such as a row in a feed.
#pragma once

#include "platform/ui/pointer_events.h"

namespace brisko {

// Goes on a ScrollView's node. A drag across the view's axis scrolls the outer view, and is that one's to
// report.
class CustomScrollRect : public PointerEvents {
public:
    enum class Direction { Horizontal, Vertical };

    // The nearest one above this node, if any.
    CustomScrollRect* Parent() const;

    // Each gets the end position minus the begin position.
    Signal<Vec2> onHorizontalDragEndCallback;
    Signal<Vec2> onVerticalDragEndCallback;

private:
    void OnEvent(EventKind kind, const EventData& data) override;

    Direction beginDragDirection_ = Direction::Horizontal;
    Vec2 beginDragPos_;
};

}  // namespace brisko
