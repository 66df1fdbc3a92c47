/*
 * Two keyed maps are swept by a shared slow tick. The debounce stores an action with its due time
 * and runs it from Walk, while the throttle runs its action in the call itself and uses Walk only
 * to thaw keys. Each manager has its own mutex, which is released before actions run, so an action
 * may call back into its manager.
 */
#include "framework/scheduling/delay_action_manager.h"

#include <vector>

#include "framework/core/debug_util.h"
#include "framework/scheduling/timer_manager.h"

namespace brisko {

SlowTicker::SlowTicker() {
    constexpr float kPeriodSeconds = 0.1f;
    TimerManager::Instance().AddDelegate(Guard([this](float delta) {
        // The sum is tested before the frame is added: with frames of 0.04 s it reaches 0.12 on
        // the third, and the fourth walks.
        if (gathered_ < kPeriodSeconds) {
            gathered_ += delta;
            return;
        }
        gathered_ = 0;
        Walk(Time::UnixMs());
    }));
}

DelayActionManager& DelayActionManager::Instance() { return Engine::Current().Slot<DelayActionManager>(); }

void DelayActionManager::DebounceInMainThread(const std::string& key, int64_t timeMs, Action action) {
    if (!action || key.empty()) return;
    if (timeMs <= 0) return action();
    Pending entry{Time::UnixMs() + timeMs, std::move(action)};
    std::scoped_lock lock(mutex_);
    // A call at 1000 with a delay of 500 is due at 1500; another at 1300 moves that to 1800. The
    // replaced action ends up in entry, which outlives the lock, so its captures are destroyed
    // with the mutex free.
    std::swap(pending_[key], entry);
}

void DelayActionManager::Walk(int64_t nowMs) {
    // Taken out first, so that a call which arrives while they run is kept.
    std::vector<Action> due;
    {
        std::scoped_lock lock(mutex_);
        for (auto& [key, entry] : pending_) {
            if (entry.dueMs <= nowMs) due.push_back(std::move(entry.action));
        }
        // The test must match the one above, or a moved-out action would stay in the map.
        std::erase_if(pending_, [&](const auto& entry) { return entry.second.dueMs <= nowMs; });
    }
    for (const Action& action : due) Contain(action);
}

SingleActionManager& SingleActionManager::Instance() { return Engine::Current().Slot<SingleActionManager>(); }

void SingleActionManager::ExecuteOnceInFreezeTime(const std::string& key, int64_t freezeTimeMs,
                                                  const Action& action) {
    if (!action || key.empty()) return;
    if (std::scoped_lock lock(mutex_); frozenUntilMs_.contains(key)) {
        return DebugUtil::Log("SingleActionManager: Task is frozen: key {0}", key);
    }
    action();
    if (freezeTimeMs <= 0) return;
    std::scoped_lock lock(mutex_);
    // The freeze counts from the end of the action, and a throwing action leaves the key unfrozen.
    // The key stays frozen until a Walk removes it.
    frozenUntilMs_[key] = Time::UnixMs() + freezeTimeMs;
}

void SingleActionManager::Walk(int64_t nowMs) {
    std::scoped_lock lock(mutex_);
    std::erase_if(frozenUntilMs_, [&](const auto& entry) { return entry.second <= nowMs; });
}

}  // namespace brisko
