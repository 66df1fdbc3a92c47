// Turns the back key into a list of callbacks.
#pragma once

#include "framework/core/manager.h"
#include "platform/ui/screen.h"

namespace brisko {

class Device : public Manager<Device> {
public:
    // Keep the id, since RemoveBackButtonCallback needs it.
    Signal<>::Id AddBackButtonCallback(Action callback) {
        return backButtonCallbacks.Add(std::move(callback));
    }
    void RemoveBackButtonCallback(Signal<>::Id id) { backButtonCallbacks.Remove(id); }

    Signal<> backButtonCallbacks;

private:
    void OnCreate() override {
        // Subscribes once, at creation; the state is checked at each press, so an inactive or
        // disabled Device drops the press instead of saving it for later.
        Screen::BackPressed().Add(Guard([this] {
            if (IsActiveAndEnabled()) backButtonCallbacks();
        }));
    }
};

}  // namespace brisko
