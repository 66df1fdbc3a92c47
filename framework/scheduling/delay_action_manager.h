// A keyed debounce and a keyed throttle. Both may be called from any thread once the main thread
// has asked for the instance.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "platform/base/lifetime.h"
#include "platform/base/signal.h"

namespace brisko {

// Calls Walk on the main thread whenever a tenth of a second of frame time has gathered.
class SlowTicker : public virtual Lifetime {
protected:
    SlowTicker();
    virtual void Walk(int64_t nowMs) = 0;

private:
    float gathered_ = 0;
};

class DelayActionManager : SlowTicker {
public:
    static DelayActionManager& Instance();

    // Runs the last action given for `key` on the main thread, `timeMs` after that last call.
    // Without a delay the action runs at once, on the caller's thread.
    void DebounceInMainThread(const std::string& key, int64_t timeMs, Action action);

private:
    void Walk(int64_t nowMs) override;

    struct Pending {
        int64_t dueMs;
        Action action;
    };
    std::mutex mutex_;
    std::map<std::string, Pending> pending_;
};

class SingleActionManager : SlowTicker {
public:
    static SingleActionManager& Instance();

    // Runs `action` at once unless `key` is frozen, and then freezes the key.
    void ExecuteOnceInFreezeTime(const std::string& key, int64_t freezeTimeMs, const Action& action);

private:
    void Walk(int64_t nowMs) override;

    std::mutex mutex_;
    std::map<std::string, int64_t> frozenUntilMs_;
};

}  // namespace brisko
