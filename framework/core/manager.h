// The bases of components that exist once.
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "framework/core/type_name.h"
#include "platform/engine/component.h"
#include "platform/engine/engine.h"

namespace brisko {

// Remembers the one T of the scene; a destroyed one counts as none.
template <class T>
class ComponentCache {
public:
    T* Get() const {
        const auto component = cached_.lock();
        return component && !component->IsDestroyed() ? component.get() : nullptr;
    }

    // Takes a T that the scene already has, if any.
    T* Adopt() {
        T* found = Component::FindInScene<T>();
        if (found) cached_ = std::static_pointer_cast<T>(found->shared_from_this());
        return found;
    }

    // Puts `component` on a new lasting node.
    T& Place(std::shared_ptr<T> component, const std::string& nodeName) {
        const Node node = Node::Create(nodeName);
        node.KeepAcrossScenes();
        cached_ = component;
        node.Attach(component);
        return *component;
    }

    // The same on a node left out of the scene's listing, which gets its name only once the component
    // has been made.
    T& PlaceHidden(std::shared_ptr<T> component, const std::string& nodeName) {
        const Node node = Node::Create({});
        cached_ = component;
        node.Attach(component);
        node.SetName(nodeName);
        node.HideInHierarchy();
        node.KeepAcrossScenes();
        return *component;
    }

    std::recursive_mutex mutex;

private:
    std::weak_ptr<T> cached_;
};

// `class Foo : public Manager<Foo>`. Found in the scene or made on first access, which must be on the
// main thread; after that any thread may ask for it.
template <class T>
class Manager : public Component {
public:
    static T& Instance() {
        auto& cache = Engine::Current().Slot<ComponentCache<T>>();
        std::scoped_lock lock(cache.mutex);
        if (T* cached = cache.Get()) return *cached;
        if (T* adopted = cache.Adopt()) return *adopted;
        T& made = cache.PlaceHidden(std::shared_ptr<T>(new T), TypeName(typeid(T)) + " (Singleton)");
        static_cast<Manager&>(made).InitImmediately();
        return made;
    }

protected:
    // Runs once, after OnCreate, and only on an instance that Instance() has made.
    virtual void InitImmediately() {}
};

// Like Manager, but for the main thread alone, and Init also runs on an instance found in the scene.
template <class T>
class SceneSingleton : public Component {
public:
    static T& Instance() {
        auto& cache = Engine::Current().Slot<ComponentCache<T>>();
        if (T* cached = cache.Get()) return *cached;
        T* adopted = cache.Adopt();
        T& instance = adopted ? *adopted : cache.Place(std::shared_ptr<T>(new T), T::NodeName());
        static_cast<SceneSingleton&>(instance).Init();
        return instance;
    }

protected:
    virtual void Init() {}

    // The name of a node made for it; a class may give one of its own.
    static std::string NodeName() { return TypeName(typeid(T)); }
};

// A component that a registry of managers adds and removes.
class ManagedComponent : public Component {
protected:
    virtual void OnManagerDestroy() {}
    virtual void OnManagerReady() {}

    void OnCreate() override { OnManagerReady(); }
    void OnDestroy() override { OnManagerDestroy(); }
};

// A lasting component for routines that have no other.
class RoutineProvider : public SceneSingleton<RoutineProvider> {};

// Marks the scene node of the outside SDKs.
class SDKManager : public Component {};

}  // namespace brisko
