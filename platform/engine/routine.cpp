/*
 * Drives nested coroutines from the outside. A step goes down to the innermost awaited routine and
 * resumes it; when that one ends, its caller goes on within the same step. Exceptions rest in the
 * promise until the awaiting caller, or Step for the outermost routine, takes them out and
 * rethrows them.
 */
#include "platform/engine/routine.h"

#include "platform/engine/time.h"

namespace brisko {

bool Routine::Step() {
    if (Advance()) return true;
    if (handle_) await_resume();
    return false;
}

bool Routine::Advance() {
    while (handle_ && !handle_.done()) {
        promise_type& promise = handle_.promise();
        if (promise.awaited && promise.awaited->Advance()) return true;
        // Cleared before resuming, because the resumed code may set it to another routine. The
        // loop then starts that one at once instead of a frame later.
        promise.awaited = nullptr;
        handle_.resume();
        if (!promise.awaited) return !handle_.done();
    }
    return false;
}

const Wait& Routine::CurrentWait() const {
    const promise_type& promise = handle_.promise();
    return promise.awaited ? promise.awaited->CurrentWait() : promise.wait;
}

// Only a pointer is kept: the awaited routine must stay alive in its caller until it has ended.
void Routine::await_suspend(Handle caller) { caller.promise().awaited = this; }

void Routine::await_resume() const {
    if (!handle_) return;
    // The exchange empties the stored error, so it is thrown once.
    if (const auto error = std::exchange(handle_.promise().error, {})) std::rethrow_exception(error);
}

void Wait::await_suspend(Routine::Handle routine) { routine.promise().wait = std::move(*this); }

Wait NextFrame() { return Wait(); }
Wait EndOfFrame() { return Wait({}, true); }
Wait WaitUntil(std::function<bool()> condition) { return Wait(std::move(condition)); }

Wait WaitSeconds(double gameSeconds) {
    // The end is fixed at the call: 0.5 seconds asked for at 10.0 are over in the first frame
    // whose time is 10.5 or more.
    return WaitUntil([end = Time::Now() + gameSeconds] { return Time::Now() >= end; });
}

Wait WaitUnscaledSeconds(double seconds) {
    return WaitUntil([end = Time::Unscaled() + seconds] { return Time::Unscaled() >= end; });
}

}  // namespace brisko
