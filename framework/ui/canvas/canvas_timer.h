// A countdown or repeating trigger on game time, advanced by the canvas that made it.
#pragma once

#include "platform/base/signal.h"

namespace brisko {

class CanvasTimer {
public:
    // Runs once, when more than the duration has passed.
    Action TimeUpCallback;
    // Runs every period, at most once a frame.
    Action TriggerCallback;
    float duration = 0;
    // Zero or less: no trigger.
    float triggerPeriod = 0;
    // It never runs out.
    bool infinite = false;

    CanvasTimer();

    int ID() const { return id_; }
    float PassedTime() const { return passedTime_; }
    // It has run out or was destroyed. The canvas drops it in its next frame, for good.
    bool IsTimeUp() const { return timeUp_; }

    void StartRun(bool reset = false);
    void StopRun() { running_ = false; }
    void Destroy();
    // Advances by one frame.
    void Core();

private:
    int id_;
    bool running_ = true;
    bool timeUp_ = false;
    float passedTime_ = 0;
    float timer_ = 0;
    float triggerTimer_ = 0;
};

}  // namespace brisko
