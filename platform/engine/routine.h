// Resumable routines: coroutines that wait for frames, game time, a condition or another routine.
//
//   Routine Blink(Node lamp) {
//       for (bool on = true;; on = !on) {
//           lamp.SetActive(on);
//           co_await WaitSeconds(0.5);
//       }
//   }
//
// A routine outlives the call that made it: take parameters by value, and never make one of a
// capturing lambda.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace brisko {

class Wait;

// Does nothing until a component starts it, another routine awaits it, or someone steps it.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(handle_); }

    // Runs to the next wait, whatever it was waiting for. False once it has ended; passes on its exception.
    bool Step();
    // What it is waiting for. Only after a Step that returned true.
    const Wait& CurrentWait() const;

    // Awaiting a routine runs it to its end as a part of the caller.
    bool await_ready() const { return !handle_; }
    void await_suspend(Handle caller);
    void await_resume() const;

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    bool Advance();

    Handle handle_;
};

class [[nodiscard]] Wait {
public:
    explicit Wait(std::function<bool()> isOver = {}, bool atEndOfFrame = false)
        : isOver_(std::move(isOver)), atEndOfFrame_(atEndOfFrame) {}

    bool IsOver() const { return !isOver_ || isOver_(); }
    bool IsAtEndOfFrame() const { return atEndOfFrame_; }

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine);
    void await_resume() const {}

private:
    std::function<bool()> isOver_;
    bool atEndOfFrame_;
};

// All but EndOfFrame last at least until the next frame; a condition is tested once a frame.
Wait NextFrame();
Wait EndOfFrame();
Wait WaitSeconds(double gameSeconds);
Wait WaitUnscaledSeconds(double seconds);
Wait WaitUntil(std::function<bool()> condition);

struct Routine::promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Wait wait;
    Routine* awaited = nullptr;
    std::exception_ptr error;
};

struct StartedRoutine;

// A weak handle to a started routine. An empty one is not running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<StartedRoutine> routine) : routine_(std::move(routine)) {}

    bool IsRunning() const;
    // Only marks it, so a routine may stop itself and still reach its next wait.
    void Stop() const;

    bool operator==(const RoutineHandle& other) const {
        return !routine_.owner_before(other.routine_) && !other.routine_.owner_before(routine_);
    }

private:
    std::weak_ptr<StartedRoutine> routine_;
};

}  // namespace brisko
