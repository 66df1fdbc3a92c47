// An ordered set of listeners that it does not own; one that is destroyed drops out by itself.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace brisko {

// T derives from Lifetime.
template <class T>
class WeakList {
public:
    void Add(T& item) {
        std::erase_if(entries_, [](const Entry& entry) { return entry.alive.expired(); });
        if (!Contains(item)) entries_.push_back({&item, item.Watch()});
    }

    void Remove(const T& item) {
        std::erase_if(entries_, [&](const Entry& entry) { return entry.item == &item; });
    }

    void Clear() { entries_.clear(); }

    bool Contains(const T& item) const {
        return std::ranges::any_of(
            entries_, [&](const Entry& entry) { return entry.item == &item && !entry.alive.expired(); });
    }

    // Visits those that are in the list now, so `visit` may change the list.
    template <class Visit>
    void ForEach(Visit visit) const {
        for (const Entry& entry : std::vector(entries_)) {
            if (!entry.alive.expired()) visit(*entry.item);
        }
    }

private:
    struct Entry {
        T* item;
        std::weak_ptr<void> alive;
    };
    std::vector<Entry> entries_;
};

}  // namespace brisko
