/*
 * Each call to Core adds the frame time to separate countdown, trigger and total counters, and
 * runs the callbacks that fall due. StartRun alone resumes a stopped timer; only a reset revives
 * one that has run out.
 */
#include "framework/ui/canvas/canvas_timer.h"

#include "platform/engine/engine.h"
#include "platform/engine/time.h"

namespace brisko {
namespace {

struct TimerIds {
    int next = 0;
};

// Takes a copy, since a callback may destroy its own timer.
void Run(Action callback) {
    if (callback) callback();
}

}  // namespace

CanvasTimer::CanvasTimer() : id_(Engine::Current().Slot<TimerIds>().next++) {}

void CanvasTimer::StartRun(bool reset) {
    running_ = true;
    if (!reset) return;
    passedTime_ = timer_ = triggerTimer_ = 0;
    timeUp_ = false;
}

void CanvasTimer::Destroy() {
    TimeUpCallback = TriggerCallback = nullptr;
    timeUp_ = true;
}

void CanvasTimer::Core() {
    if (timeUp_ || !running_) return;
    const auto delta = static_cast<float>(Time::Delta());
    // With a duration of 1 and frames of 0.4 s, the third frame reaches 1.2 and ends the
    // countdown.
    if (!infinite && (timer_ += delta) > duration) {
        timer_ = duration;
        timeUp_ = true;
        Run(TimeUpCallback);
    }
    if (triggerPeriod > 0) {
        if (triggerTimer_ > triggerPeriod) {
            // Subtracting the period instead of zeroing carries the excess into the next one.
            triggerTimer_ -= triggerPeriod;
            Run(TriggerCallback);
        }
        triggerTimer_ += delta;
    }
    passedTime_ += delta;
}

}  // namespace brisko
