// Whether Firebase is ready. Every use of Firebase asks first. Safe on any thread.
#pragma once

#include <atomic>

#include "platform/engine/engine.h"

namespace brisko {

struct FirebaseState {
    static FirebaseState& Instance() { return Engine::Current().Slot<FirebaseState>(); }

    std::atomic<bool> Initialized = false;
};

}  // namespace brisko
