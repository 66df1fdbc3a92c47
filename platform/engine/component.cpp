#include "platform/engine/component.h"

#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "platform/qt/scene.h"

namespace brisko {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    UpdateAwake();
}

void Component::DestroyComponent() { Engine::Current().CurrentScene().Detach(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (destroyed_) return {};
    return Engine::Current().CurrentScene().Routines().Start(std::move(routine), *this);
}

void Component::StopAllRoutines() { Engine::Current().CurrentScene().Routines().StopAllOf(*this); }

std::vector<std::shared_ptr<Component>> Component::All() {
    return Engine::Current().CurrentScene().Components();
}

void Component::UpdateAwake() {
    const bool awake = enabled_ && !destroyed_ && node_.IsActiveInHierarchy();
    if (std::exchange(awake_, awake) == awake) return;
    const auto keepAlive = shared_from_this();
    Contain([&] { awake ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
    if (destroyed_.exchange(true)) return;
    UpdateAwake();
    Contain([&] { OnDestroy(); });
    StopAllRoutines();
    EndLifetime();
}

}  // namespace brisko
