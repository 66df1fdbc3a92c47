// Routes the pointer and selection events of its node to callbacks, until the node is hidden.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/ui/nodes/extension_methods.h"
#include "platform/ui/pointer_events.h"

namespace brisko::ViewEvent {

class ViewEventTrigger : public PointerEvents {
public:
    struct Entry {
        EventKind eventID;
        std::function<void(const EventData&)> callback;
    };

    // A slot may be empty.
    std::vector<std::shared_ptr<Entry>> triggers;

    // Takes the first empty slot.
    void AddTrigger(Entry entry) {
        triggers[ExtensionMethods::SeekAddPosition(triggers)] = std::make_shared<Entry>(std::move(entry));
    }

    void ClearTriggers() { std::ranges::fill(triggers, nullptr); }

    // By index and with its own reference, since a callback may clear the slots or add to them.
    void OnEvent(EventKind kind, const EventData& data) override {
        for (size_t slot = 0, count = triggers.size(); slot < count; ++slot) {
            const auto entry = triggers[slot];
            if (entry && entry->eventID == kind && entry->callback) entry->callback(data);
        }
    }

private:
    void OnDisable() override { ClearTriggers(); }
};

}  // namespace brisko::ViewEvent
