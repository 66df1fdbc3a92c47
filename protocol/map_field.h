// Lookup in a map field. Maps must keep their order, which protobuf's do not, so the schemas declare
// each as a list of {key, value} entries: the same on the wire.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace brisko {

// The entry for `key` or null; of several, the later. `MapFind(*m.mutable_x(), key)` is writable.
template <class Entries>
auto MapFind(Entries& entries, std::string_view key) -> decltype(&*entries.begin()) {
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
        if (entry->key() == key) return &*entry;
    return nullptr;
}

// The entry for `key`, appended if there was none.
template <class Entries>
auto& MapEntry(Entries& entries, std::string_view key) {
    if (auto* entry = MapFind(entries, key)) return *entry;
    auto& entry = *entries.Add();
    entry.set_key(std::string(key));
    return entry;
}

template <class Entries, class Value>
void MapSet(Entries& entries, std::string_view key, Value&& value) {
    auto& entry = MapEntry(entries, key);
    if constexpr (requires { entry.mutable_value(); })
        *entry.mutable_value() = std::forward<Value>(value);
    else
        entry.set_value(value);
}

// Copies every pair of `source`, overwriting the keys that are there.
template <class Entries, class Pairs>
void AddAllKVPFrom(Entries& entries, const Pairs& source) {
    for (const auto& [key, value] : source) MapSet(entries, key, value);
}

}  // namespace brisko
