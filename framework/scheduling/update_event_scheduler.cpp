/*
 * Each engine callback walks its own list of hooked objects, and OnFrame also walks the two slower
 * lists when their time has come. The lists outlive the scheduler but the due times do not, so a
 * new scheduler ticks both slow lists on its first frame after time zero.
 */
#include "framework/scheduling/update_event_scheduler.h"

#include "platform/engine/time.h"

namespace brisko {
namespace {

template <class T>
void Walk(const WeakList<T>& list, void (T::*call)()) {
    list.ForEach([&](T& object) {
        // An earlier call in this walk may have unhooked the object.
        if (list.Contains(object)) (object.*call)();
    });
}

// The next time is measured from this frame, so missed ticks are not caught up on.
bool IsDue(double& next, double interval) {
    // With next at 10, an interval of 1 and a frame at 13.4, there is one tick and next becomes
    // 14.4.
    if (Time::Now() <= next) return false;
    next = Time::Now() + interval;
    return true;
}

}  // namespace

void UpdateEventScheduler::UnhookUpdate(IUpdateable& object) {
    for (auto* list : {&lists_.frame, &lists_.second, &lists_.halfSecond}) list->Remove(object);
}

void UpdateEventScheduler::OnFrame() {
    Walk(lists_.frame, &IUpdateable::Update);
    if (IsDue(nextSecond_, 1.0)) Walk(lists_.second, &IUpdateable::Update);
    if (IsDue(nextHalfSecond_, 0.5)) Walk(lists_.halfSecond, &IUpdateable::Update);
}

void UpdateEventScheduler::OnLateFrame() { Walk(lists_.late, &ILateUpdateable::LateUpdate); }
void UpdateEventScheduler::OnFixedStep() { Walk(lists_.fixed, &IFixedUpdateable::FixedUpdate); }

}  // namespace brisko
