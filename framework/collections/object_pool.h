// One pool of reusable objects per type.
#pragma once

#include <memory>
#include <vector>

#include "framework/core/debug_util.h"
#include "platform/engine/engine.h"

namespace brisko::Adaptix {

// What the registry needs of a pool. Alloc and Free are typed, so no object can end up in the wrong one.
class IObjectPool {
public:
    virtual ~IObjectPool() = default;
    virtual void Shrink() = 0;
};

template <class T>
class ObjectPoolImp : public IObjectPool {
public:
    // The object freed last, as it was left, or a new one.
    virtual std::unique_ptr<T> Alloc() {
        if (cached_.empty()) return std::make_unique<T>();
        std::unique_ptr<T> object = std::move(cached_.back());
        cached_.pop_back();
        return object;
    }
    std::unique_ptr<T> AllocTyped() { return Alloc(); }

    virtual void Free(std::unique_ptr<T> object) { cached_.push_back(std::move(object)); }
    void Shrink() override { cached_.resize(cached_.size() / 2); }

private:
    std::vector<std::unique_ptr<T>> cached_;
};

class ObjectPool {
public:
    template <class T>
    static ObjectPoolImp<T>& Get() {
        auto& pools = Engine::Current().Slot<ObjectPool>().allPools_;
        for (const auto& pool : pools) {
            if (auto* typed = dynamic_cast<ObjectPoolImp<T>*>(pool.get())) return *typed;
        }
        return static_cast<ObjectPoolImp<T>&>(*pools.emplace_back(std::make_unique<ObjectPoolImp<T>>()));
    }

    // Halves every pool.
    static void Shrink() {
        DebugUtil::Log("ObjectPool.Shrink");
        for (const auto& pool : Engine::Current().Slot<ObjectPool>().allPools_) pool->Shrink();
    }

private:
    std::vector<std::unique_ptr<IObjectPool>> allPools_;
};

}  // namespace brisko::Adaptix
