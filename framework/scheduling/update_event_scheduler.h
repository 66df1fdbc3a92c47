// Drives plain objects every frame, every second or every half second of game time.
#pragma once

#include "framework/core/manager.h"
#include "platform/base/weak_list.h"

namespace brisko {

class IUpdateable : public virtual Lifetime {
public:
    virtual void Update() = 0;
};

class ILateUpdateable : public virtual Lifetime {
public:
    virtual void LateUpdate() = 0;
};

class IFixedUpdateable : public virtual Lifetime {
public:
    virtual void FixedUpdate() = 0;
};

// Objects are called in hook order. One that is unhooked or destroyed is not called again, even in
// the same walk.
class UpdateEventScheduler : public SceneSingleton<UpdateEventScheduler> {
public:
    void HookUpdate(IUpdateable& object) { lists_.frame.Add(object); }
    void HookSecondUpdate(IUpdateable& object) { lists_.second.Add(object); }
    void HookHalfSecondUpdate(IUpdateable& object) { lists_.halfSecond.Add(object); }
    // Leaves all three lists.
    void UnhookUpdate(IUpdateable& object);

    void HookLateUpdate(ILateUpdateable& object) { lists_.late.Add(object); }
    void UnhookLateUpdate(ILateUpdateable& object) { lists_.late.Remove(object); }
    void HookFixedUpdate(IFixedUpdateable& object) { lists_.fixed.Add(object); }
    void UnhookFixedUpdate(IFixedUpdateable& object) { lists_.fixed.Remove(object); }

private:
    void OnFrame() override;
    void OnLateFrame() override;
    void OnFixedStep() override;

    // They belong to the engine, so the hooks survive the scheduler's node.
    struct Lists {
        WeakList<IUpdateable> frame, second, halfSecond;
        WeakList<ILateUpdateable> late;
        WeakList<IFixedUpdateable> fixed;
    };
    Lists& lists_ = Engine::Current().Slot<Lists>();
    double nextSecond_ = 0;
    double nextHalfSecond_ = 0;
};

}  // namespace brisko
