// The registry of named managers that live on the scene node "Global".
#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/core/singleton.h"
#include "platform/engine/component.h"

namespace brisko {

class H5Manager;

// Asking for a manager as a type that it is not throws std::bad_cast.
class Hybird : public Singleton<Hybird> {
public:
    static constexpr const char* kH5Game = "H5Game";

    // The web-view host; null until start-up has added it under kH5Game.
    static H5Manager* H5();

    // Made when the scene has none.
    Node GameGlobal();

    // The manager of that name, which is made when there is none.
    template <class T>
    T& AddManager(const std::string& name) {
        if (!GetManager<T>(name)) AddManager(name, GameGlobal().AddComponent<T>());
        return *GetManager<T>(name);
    }
    // Does nothing when the name is taken.
    void AddManager(const std::string& name, Component& manager);

    template <class T>
    T* GetManager(const std::string& name) const {
        Component* manager = Find(name);
        return manager ? &dynamic_cast<T&>(*manager) : nullptr;
    }

    // Also destroys the manager.
    void RemoveManager(const std::string& name);

private:
    Component* Find(const std::string& name) const;

    std::map<std::string, std::weak_ptr<Component>> managers_;
    Node gameGlobal_;
};

}  // namespace brisko
