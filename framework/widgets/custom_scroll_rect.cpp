/*
 * Notes at the start of a drag whether it runs sideways or up and down, and at its end fires the
 * signal for the view's own axis if the two agree. Events go to the base class first, and Parent
 * tells whether an outer view could take the drag.
 */
#include "framework/widgets/custom_scroll_rect.h"

#include <cmath>

#include "platform/ui/scroll_view.h"

namespace brisko {

CustomScrollRect* CustomScrollRect::Parent() const {
    for (Node above = GetNode().Parent(); above; above = above.Parent()) {
        if (auto* found = above.GetComponent<CustomScrollRect>()) return found;
    }
    return nullptr;
}

void CustomScrollRect::OnEvent(EventKind kind, const EventData& data) {
    PointerEvents::OnEvent(kind, data);
    const Direction axis = ScrollView(GetNode()).IsHorizontal() ? Direction::Horizontal : Direction::Vertical;
    if (kind == EventKind::BeginDrag) {
        // A row with nobody to hand over to takes every drag as its own.
        const bool isLoneRow = axis == Direction::Horizontal && !Parent();
        // A drag at exactly 45 degrees, such as (5, 5), does not count as sideways.
        const bool isSideways = std::abs(data.delta.x) > std::abs(data.delta.y);
        beginDragDirection_ = isLoneRow || isSideways ? Direction::Horizontal : Direction::Vertical;
        beginDragPos_ = data.position;
    } else if (kind == EventKind::EndDrag && beginDragDirection_ == axis) {
        (axis == Direction::Horizontal ? onHorizontalDragEndCallback
                                       : onVerticalDragEndCallback)(data.position - beginDragPos_);
    }
}

}  // namespace brisko
