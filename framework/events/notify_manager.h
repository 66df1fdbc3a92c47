// The bus between parts of the app that hold no reference to each other.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <type_traits>
#include <vector>

#include "framework/core/singleton.h"
#include "framework/events/notify.h"
#include "platform/base/weak_list.h"

namespace brisko {

// The base of the modules that keep server data. They register in their constructors.
class BaseModule : public virtual Lifetime {
public:
    virtual bool OnPacket(NetPacket* /*packet*/) { return false; }

    static std::vector<int32_t> ConvertList(std::span<const uint32_t> from) {
        return {from.begin(), from.end()};
    }

    template <class T>
    using OnChange = std::type_identity_t<std::function<void(const T& oldValue, const T& newValue)>>;

    // Calls back even when the value is the same.
    template <class T>
    static void UpdateField(T& field, T newValue, const OnChange<T>& callback = {}) {
        const T oldValue = std::exchange(field, newValue);
        if (callback) callback(oldValue, newValue);
    }

    template <class T>
    static void UpdateField(bool isSpecified, T& field, T newValue, const OnChange<T>& callback = {}) {
        if (isSpecified) UpdateField(field, std::move(newValue), callback);
    }
};

// Owns nobody; a listener that is destroyed drops out by itself. Main thread only.
class NotifyManager : public Singleton<NotifyManager> {
public:
    // Delivers at once to all who are registered now, and tells whether any handled it.
    bool FireNotify(const Notify& notify);

    void Register(INotifiable& listener) { listeners_.Add(listener); }
    void Remove(INotifiable& listener) { listeners_.Remove(listener); }
    void RegisterModule(BaseModule& module) { modules_.Add(module); }
    void ClearAllContext() { listeners_.Clear(); }

    // For UI contexts, which may ask to be left off the bus.
    void RegisterContext(auto& context) {
        if (!context.config.ignoreNotify) Register(context);
    }
    void RemoveContext(auto& context) {
        if (!context.config.ignoreNotify) Remove(context);
    }

private:
    bool HandlePacketForModules(NetPacket* packet);

    WeakList<INotifiable> listeners_;
    WeakList<BaseModule> modules_;
};

// Short for firing on the one bus.
inline bool FireNotify(NotifyTypes type, auto&&... body) {
    return NotifyManager::Instance().FireNotify(Notify(type, std::forward<decltype(body)>(body)...));
}

}  // namespace brisko
