/*
 * Places every item once in Init, as slots of pattern, corner and bottom, then gives nodes only to
 * the slots in view. Init, each scroll and a changed view height lead to Recycle, which puts away
 * what has left before it fills what has come in. Slot tops never decrease with the index, because
 * each item goes to the shortest column, and the binary search in Recycle relies on that order.
 */
#include "framework/widgets/staggered_grid.h"

#include "platform/ui/views.h"

namespace brisko {

void StaggeredGrid::Init(const Layout& layout, int count, const TemplateOf& templateOf, Bind bind) {
    const ScrollView view = GetNode();
    // Spreads the columns from margin to margin: a view 720 wide with margins of 20 and columns of
    // 330 gives a step of 350, so lefts of 20 and 370. The max avoids dividing by zero for a
    // single column.
    const float columnStep =
        (view.Width() - 2 * layout.sideMargin - layout.columnWidth) / float(std::max(layout.columns - 1, 1));
    std::vector<float> heights(layout.columns);
    for (int index = 0; index < count; ++index) {
        const Transform pattern = templateOf(index);
        // The first of equal columns wins, so ties fill from left to right.
        const auto shortest = std::ranges::min_element(heights);
        const Vec2 topLeft{layout.sideMargin + columnStep * float(shortest - heights.begin()), *shortest};
        *shortest += pattern.Height() + layout.gap;
        slots_.push_back({pattern, topLeft, *shortest});
        // Includes the gap, as the slot's bottom does.
        tallest_ = std::max(tallest_, *shortest - topLeft.y);
    }
    view.Content().SetHeight(std::ranges::max(heights));

    bind_ = std::move(bind);
    view.OnValueChanged().Add(Guard([this](Vec2) { Recycle(); }));
    Recycle();
}

void StaggeredGrid::OnFrame() {
    // Scrolling has its own callback; this catches a view that was resized.
    if (Transform(GetNode()).Height() != viewHeight_) Recycle();
}

void StaggeredGrid::Recycle() {
    const ScrollView view = GetNode();
    viewHeight_ = view.Height();
    // Pulling past an end must not put items away that spring straight back.
    const float top =
        std::clamp(view.ContentPosition().y, 0.f, std::max(view.Content().Height() - viewHeight_, 0.f));
    const auto isInView = [&](const Slot& slot) {
        return slot.bottom > top && slot.topLeft.y < top + viewHeight_;
    };

    // Runs before new items are taken, so that nodes freed here can serve again in the same pass.
    std::erase_if(shown_, [&](const auto& entry) {
        const auto& [index, item] = entry;
        if (isInView(slots_[index])) return false;
        item.SetActive(false);
        spares_.push_back({slots_[index].pattern, item});
        return true;
    });

    // No slot is longer than tallest_, so one that starts above top - tallest_ ends above the
    // view. With top 1000 and tallest_ 380 the search begins at 620.
    auto slot =
        std::ranges::lower_bound(slots_, top - tallest_, {}, [](const Slot& s) { return s.topLeft.y; });
    for (; slot != slots_.end() && slot->topLeft.y < top + viewHeight_; ++slot) {
        const auto index = static_cast<int>(slot - slots_.begin());
        if (!isInView(*slot) || shown_.contains(index)) continue;
        const Transform item = shown_[index] = TakeItem(slot->pattern);
        item.SetTopLeft(slot->topLeft);
        bind_(item, index);
    }
}

Transform StaggeredGrid::TakeItem(const Node& pattern) {
    // A spare fits only slots of its own pattern; without one a new copy is made.
    const auto spare = std::ranges::find(spares_, pattern, &Spare::pattern);
    if (spare == spares_.end()) return Views::Copy(pattern, ScrollView(GetNode()).Content());
    const Transform item = spare->item;
    spares_.erase(spare);
    item.SetActive(true);
    return item;
}

}  // namespace brisko
