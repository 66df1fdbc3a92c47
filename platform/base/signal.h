// A list of callbacks that may come and go while they are being called.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace brisko {

using Action = std::function<void()>;

template <class... Args>
class Signal {
public:
    using Callback = std::function<void(Args...)>;
    using Id = int;

    // Ignores an empty callback.
    Id Add(Callback callback) {
        if (!callback) return 0;
        Edit().push_back(std::make_shared<Entry>(++lastId_, std::move(callback)));
        return lastId_;
    }

    void Remove(Id id) {
        Entries& entries = Edit();
        for (const auto& entry : entries) entry->removed |= entry->id == id;
        std::erase_if(entries, [](const auto& entry) { return entry->removed; });
    }

    void Clear() {
        for (const auto& entry : Edit()) entry->removed = true;
        entries_.reset();
    }

    bool Empty() const { return !entries_ || entries_->empty(); }

    // A callback added meanwhile waits for the next call; one removed meanwhile is skipped.
    // Allocates nothing, and survives a callback that destroys the signal.
    void operator()(Args... args) const {
        const auto snapshot = entries_;
        if (!snapshot) return;
        for (const auto& entry : *snapshot) {
            if (!entry->removed) entry->callback(args...);
        }
    }

private:
    struct Entry {
        Entry(Id id, Callback callback) : id(id), callback(std::move(callback)) {}
        Id id;
        Callback callback;
        bool removed = false;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    // Copies on write, which leaves a call in progress its own list.
    Entries& Edit() {
        entries_ = entries_ ? std::make_shared<Entries>(*entries_) : std::make_shared<Entries>();
        return *entries_;
    }

    std::shared_ptr<Entries> entries_;
    Id lastId_ = 0;
};

}  // namespace brisko
