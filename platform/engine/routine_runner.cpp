/*
 * Keeps started routines in a list and steps those whose wait is over, once per Resume. Stopping
 * only clears a flag that the handles share with the list; the entries leave it at the end of the
 * next Resume. That way a routine can stop itself, stop others or start new ones while the list is
 * being worked through.
 */
#include "platform/engine/routine_runner.h"

#include "platform/base/log.h"
#include "platform/engine/component.h"
#include "platform/engine/time.h"

namespace brisko {

struct StartedRoutine {
    Routine routine;
    // Keeps the owner's memory for as long as the routine may refer to it.
    std::shared_ptr<Component> owner;
    int64_t lastFrame = 0;
    bool running = true;

    void Step() {
        lastFrame = Time::Frame();
        bool waiting = false;
        Contain([&] { waiting = routine.Step(); });
        // A routine stopped during its own step stays stopped even though it reached another wait.
        // `waiting` stays false unless the step returns with more to come.
        running = running && waiting;
    }

    bool IsDue(RoutineRunner::Phase phase) {
        const Wait& wait = routine.CurrentWait();
        if (phase == RoutineRunner::Phase::EndOfFrame) return wait.IsAtEndOfFrame();
        // A routine stepped in frame 7 is not due in the Frame phase before frame 8, even if its
        // condition already holds. A wait for the end of the frame can still finish in frame 7.
        if (wait.IsAtEndOfFrame() || lastFrame == Time::Frame()) return false;
        bool over = false;
        // A condition that fails ends its routine, which would otherwise test it again in the next
        // frame.
        if (!Contain([&] { over = wait.IsOver(); })) running = false;
        return over;
    }

    // The routine's locals may still refer to the owner as they die.
    ~StartedRoutine() { routine = {}; }
};

bool RoutineHandle::IsRunning() const {
    const auto routine = routine_.lock();
    return routine && routine->running;
}

void RoutineHandle::Stop() const {
    if (const auto routine = routine_.lock()) routine->running = false;
}

RoutineHandle RoutineRunner::Start(Routine routine, Component& owner) {
    const auto started = std::make_shared<StartedRoutine>();
    started->routine = std::move(routine);
    // The owner must already be held by a shared pointer, so its constructor is too early to start
    // a routine.
    started->owner = owner.shared_from_this();
    // Listed before the first step, so that StopAllOf finds it if called from within that step.
    routines_.push_back(started);
    started->Step();
    return RoutineHandle(started);
}

void RoutineRunner::StopAllOf(const Component& owner) {
    for (const auto& routine : routines_) {
        if (routine->owner.get() == &owner) routine->running = false;
    }
}

void RoutineRunner::Resume(Phase phase) {
    // The copy also holds the ended routines until the list is whole again.
    const auto snapshot = routines_;
    for (const auto& routine : snapshot) {
        // The flag is read again after IsDue, since the condition it runs may stop the routine or
        // fail.
        if (routine->running && routine->IsDue(phase) && routine->running) routine->Step();
    }
    std::erase_if(routines_, [](const auto& routine) { return !routine->running; });
}

void RoutineRunner::Clear() {
    // The list is emptied first, so locals that die with the routines meet a list that is whole.
    const auto dropped = std::exchange(routines_, {});
    for (const auto& routine : dropped) routine->running = false;
}

}  // namespace brisko
