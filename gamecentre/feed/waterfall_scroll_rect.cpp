#include "gamecentre/feed/waterfall_scroll_rect.h"

namespace brisko {

bool WaterfallScrollRect::IsSteered() const {
    const auto isSteered = [](const ScrollView& view) {
        return view.Flag("dragging") || view.Flag("wheeling");
    };
    return isSteered(Grid()) || isSteered(parent_);
}

bool WaterfallScrollRect::IsMoving(float maxSquaredSpeed) const {
    const ScrollView scrolling = Grid().IsEnabled() ? Grid() : parent_;
    return IsSteered() ||
           (scrolling.Flag("moving") && scrolling.Velocity().SquaredLength() > maxSquaredSpeed);
}

float WaterfallScrollRect::VerticalPosition() const {
    return (Grid().IsEnabled() ? Grid() : parent_).NormalizedPosition().y;
}

void WaterfallScrollRect::OnEvent(EventKind kind, const EventData& data) {
    PointerEvents::OnEvent(kind, data);
    if (kind == EventKind::BeginDrag) {
        dragStartPos_ = data.position;
        hasScrolled_ = false;
    } else if (kind == EventKind::Drag) {
        hasScrolled_ |= IsSteered();
        if (!Grid().Flag("dragging")) return;
        const float range = std::max(parent_.Content().Height() - parent_.Height(), 0.f);
        parent_.SetContentPosition(
            {0, std::clamp(parent_.ContentPosition().y + data.delta.y / 2, 0.f, range)});
    } else if (kind == EventKind::EndDrag && hasScrolled_) {
        onDragEndCallback(data.position - dragStartPos_);
    }
}

}  // namespace brisko
