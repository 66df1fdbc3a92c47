/*
 * Keeps a handler and an on/off switch in the engine's slot; vibration calls pass only while the
 * switch is on.
 */
#include "framework/haptics/haptics_manager.h"

#include <memory>

#include "platform/engine/engine.h"

namespace brisko::HapticsManager {
namespace {

struct State {
    bool active = false;
    std::unique_ptr<HapticsBase> handler;
};

State& Current() { return Engine::Current().Slot<State>(); }

HapticsBase& Handler() {
    auto& handler = Current().handler;
    if (!handler) handler = std::make_unique<HapticsAndroid>();
    return *handler;
}

}  // namespace

void Init() {
    SetActive(true);
    Handler().Init();
}

// Leaves the switch on; the released handler ignores later calls itself.
void Release() { Handler().Release(); }

void Vibrate(int64_t milliseconds) {
    if (Active()) Handler().Vibrate(milliseconds);
}

void Haptics(HapticTypes type) {
    if (Active()) Handler().Haptics(type);
}

bool Active() { return Current().active; }
void SetActive(bool active) { Current().active = active; }
// Checking the pointer first keeps a mere query from creating a handler, whose IsHapticsSupported
// would be true by default before any Init.
bool Avaiable() { return Current().handler && Handler().Avaiable; }
bool IsHapticsSupported() { return Current().handler && Handler().IsHapticsSupported; }

}  // namespace brisko::HapticsManager
