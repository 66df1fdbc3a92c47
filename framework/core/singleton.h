// The base of plain objects that exist once.
#pragma once

#include <memory>

#include "platform/base/lifetime.h"
#include "platform/engine/engine.h"

namespace brisko {

class IOnDestory {
public:
    virtual ~IOnDestory() = default;
    // Releases what the instance holds, before Singleton<T>::Destroy forgets it.
    virtual void OnDestoryInstance() {}
};

// `class Foo : public Singleton<Foo>`; a private constructor needs `friend Singleton;`.
// The engine owns the instances, so a reference stays good even after Create or Destroy has replaced
// it. Main thread only.
template <class T>
class Singleton : public IOnDestory, public virtual Lifetime {
public:
    static T& Instance() {
        const auto instance = Held().lock();
        return instance ? *instance : Create();
    }

    static bool HasInstance() { return !Held().expired(); }

    // Replaces any instance held, which is not told.
    static T& Create() {
        auto& held = Held();
        const std::shared_ptr<T> instance(new T);
        Engine::Current().Own(instance);
        held = instance;
        return *instance;
    }

    static void Destroy() {
        if (const auto instance = Held().lock()) static_cast<IOnDestory&>(*instance).OnDestoryInstance();
        Held().reset();
    }

protected:
    Singleton() = default;
    Singleton(const Singleton&) = delete;

private:
    struct Holder {
        std::weak_ptr<T> instance;
    };
    static std::weak_ptr<T>& Held() { return Engine::Current().Slot<Holder>().instance; }
};

}  // namespace brisko
