// Behaviour attached to a node, driven by the engine through hooks.
#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "platform/base/lifetime.h"
#include "platform/engine/node.h"
#include "platform/engine/routine.h"

namespace brisko {

// Made with Node::AddComponent. It lives as long as its node, and is kept alive through its own hooks.
// An exception in a hook is logged and ends only that call.
class Component : public virtual Lifetime, public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    Component(const Component&) = delete;

    const Node& GetNode() const { return node_; }
    bool IsDestroyed() const { return destroyed_; }  // any thread

    // A disabled component, like one on an inactive node, gets no frame hooks.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }
    bool IsActiveAndEnabled() const { return awake_; }

    // Takes the component off its node at once.
    void DestroyComponent();

    // Runs the first step at once. The routine ends when the node becomes inactive or is destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // The first component of that type on an active node.
    template <class T>
    static T* FindInScene() {
        for (const auto& component : All()) {
            auto* match = dynamic_cast<T*>(component.get());
            if (match && component->node_.IsActiveInHierarchy()) return match;
        }
        return nullptr;
    }

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, at the start of the first frame in which it is active and enabled.
    virtual void OnFirstFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

private:
    friend class Scene;

    static std::vector<std::shared_ptr<Component>> All();
    // Runs OnEnable or OnDisable when the state has changed.
    void UpdateAwake();
    void Finish();

    Node node_;
    bool enabled_ = true;
    bool awake_ = false;
    bool started_ = false;
    std::atomic<bool> destroyed_ = false;
};

}  // namespace brisko
