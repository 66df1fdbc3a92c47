/*
 * Shows a bar while its list moves and fades it out afterwards, with the timer's presence telling
 * that a fade is under way.
 */
#include "framework/widgets/scroll_bars.h"

#include <cmath>

#include "platform/engine/time.h"
#include "platform/ui/transform.h"

namespace brisko {

void ScrollBarAutoHide::OnCreate() {
    const Transform bar = GetNode();
    fadeOutTimeSpan = static_cast<float>(bar.Number("fadeOutTimeSpan", fadeOutTimeSpan));
    hidebyDefault = bar.Flag("hidebyDefault");
    bar.SetOpacity(0);
}

void ScrollBarAutoHide::UpdateStatus(float velocity) {
    constexpr float kRestingSpeed = 2;
    if (std::abs(velocity) > kRestingSpeed) {
        UpdateStatus(true);
        // Moving again cancels a fade that has begun.
        fadeOutTimer_.reset();
    } else if (!fadeOutTimer_) {
        fadeOutTimer_ = 0;
    }
}

void ScrollBarAutoHide::UpdateStatus(bool visible) { Transform(GetNode()).SetOpacity(visible ? 1 : 0); }

void ScrollBarAutoHide::OnFrame() {
    if (!fadeOutTimer_) return;
    const float elapsed = *fadeOutTimer_ += static_cast<float>(Time::Delta());
    const bool isOver = elapsed >= fadeOutTimeSpan;
    // After 0.1 of 0.5 seconds the opacity is 0.8. A time span of 0 is over at once, so it is
    // never divided by.
    Transform(GetNode()).SetOpacity(isOver ? 0 : 1 - elapsed / fadeOutTimeSpan);
    if (isOver) fadeOutTimer_.reset();
}

}  // namespace brisko
