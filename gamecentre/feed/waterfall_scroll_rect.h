// The scroll view of the feed's grid. One drag scrolls the grid and, at half the pace, the page around it.
#pragma once

#include "platform/ui/pointer_events.h"
#include "platform/ui/scroll_view.h"

namespace brisko {

// The template passes flicks and the wheel on to the page, and leaves all scrolling to it while the whole
// grid fits its view.
class WaterfallScrollRect : public PointerEvents {
public:
    explicit WaterfallScrollRect(ScrollView parent) : parent_(std::move(parent)) {}

    // Whether the cards are being dragged or wheeled, or glide faster than that squared speed.
    bool IsMoving(float maxSquaredSpeed) const;
    bool IsSteered() const;
    // 1 at the first card and 0 at the last.
    float VerticalPosition() const;

    // Gets the end position minus the begin position.
    Signal<Vec2> onDragEndCallback;

private:
    void OnEvent(EventKind kind, const EventData& data) override;
    ScrollView Grid() const { return GetNode(); }

    ScrollView parent_;
    Vec2 dragStartPos_;
    // A drag may also be a swipe of the banner.
    bool hasScrolled_ = false;
};

}  // namespace brisko
