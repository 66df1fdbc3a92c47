// The standing subscriber of the service layer's events.
#pragma once

#include <memory>

#include "framework/events/sdk_events.h"
#include "platform/engine/component.h"

namespace brisko {

class SDKEventsHandler : public Component {
public:
    // Held for the running game to decide a conflict with. Conflicts are settled at once, so it stays empty.
    std::shared_ptr<const ProfileConflictEvent::Profile> ServerProfile;

private:
    void OnCreate() override;
    void OnDestroy() override;

    template <class Event>
    void On(std::function<void(const Event&)> handler);
    template <class... Events>
    void Ignore();

    std::vector<Action> unsubscribers_;
};

}  // namespace brisko
