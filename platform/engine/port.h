// A socket for an interface that something else implements: a higher layer, or an outside service.
#pragma once

#include <memory>

#include "platform/engine/engine.h"

namespace brisko {

template <class Interface>
class Port {
public:
    // Null while nothing is plugged in.
    static Interface* Get() { return Engine::Current().Slot<Port>().plugged_.get(); }

    // Makes an `Implementation`, plugs it in in place of any other, and returns it.
    template <class Implementation, class... Args>
    static Implementation& Plug(Args&&... args) {
        auto made = std::make_shared<Implementation>(std::forward<Args>(args)...);
        Engine::Current().Slot<Port>().plugged_ = made;
        return *made;
    }

    static void Unplug() { Engine::Current().Slot<Port>().plugged_.reset(); }

private:
    std::shared_ptr<Interface> plugged_;
};

}  // namespace brisko
