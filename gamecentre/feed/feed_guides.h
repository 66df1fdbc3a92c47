// The feed's three first-use guides. Each appears after a while without a touch, and the next touch marks it
// as seen for good.
#pragma once

#include "gamecentre/feed/feed_views.h"

namespace brisko {

class FeedGuides {
public:
    enum class Guide { None = -1, Swipe, ClickGame, ClickMyGame };

    explicit FeedGuides(const WaterfallGroupView& view) : view_(view) {}

    // Starts the wait afresh.
    void Postpone();
    void OnTouch();
    // Every frame. `card` is the one whose preview plays, if any.
    void CheckGuide(const Node& card);

private:
    static Guide NextDue();
    Node LeadingMyGame() const;

    const WaterfallGroupView& view_;
    Guide shown_ = Guide::None;
    double lastTouchScreenTime_ = -1;
};

}  // namespace brisko
