// A fixed row of slots in which an element that is used again moves to the front.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace brisko {

// T is pointer-like: a default one is an empty slot.
template <class T>
class SimpleLRU {
public:
    explicit SimpleLRU(int capacity) : slots_(std::max(capacity, 1)) {}

    // The capacity, not the number of filled slots.
    int Count() const { return static_cast<int>(slots_.size()); }
    const T& operator[](int slot) const { return slots_.at(slot); }
    auto begin() const { return slots_.begin(); }
    auto end() const { return slots_.end(); }

    // A new element takes the first empty slot, or else the front. Gives the element that fell out, if any.
    T Touch(T element) {
        auto slot = std::ranges::find(slots_, element);
        T dropped{};
        if (slot == slots_.end()) {
            if (const auto empty = std::ranges::find(slots_, T{}); empty != slots_.end()) {
                *empty = std::move(element);
                return dropped;
            }
            dropped = std::exchange(*--slot, std::move(element));
        }
        std::rotate(slots_.begin(), slot, slot + 1);
        return dropped;
    }

    void MarkClear(int slot) { slots_.at(slot) = T{}; }
    // Closes the gaps, keeping the order.
    void Rebuild() { std::fill(std::remove(slots_.begin(), slots_.end(), T{}), slots_.end(), T{}); }
    void Clear() { std::ranges::fill(slots_, T{}); }

private:
    std::vector<T> slots_;
};

}  // namespace brisko
