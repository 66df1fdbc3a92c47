// The map and the list of the storage blocks. Every change of one counts as a storage change.
#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "session/storage/storage_field.h"

namespace brisko {

// Blocks sit in collections by pointer, and are equal only to themselves.
template <class Value>
void ReadStored(const Json& json, Value& value) {
    // Having get() marks the value as a smart pointer to a block; other values are converted
    // directly.
    if constexpr (requires { value.get(); }) {
        value = std::make_shared<typename Value::element_type>();
        // The block is new, so Merge leaves absent members at their initial values. An existing
        // block under the same key or position is replaced and not merged into, and whoever still
        // holds the old pointer no longer sees the stored data.
        value->Read(json, StorageRead::Merge);
    } else {
        ReadJson(json, value);
    }
}

template <class Value>
Json WriteStored(const Value& value, JsonNulls nulls) {
    if constexpr (requires { value.get(); }) {
        // An empty pointer becomes null. Read back, a dictionary drops such an entry, while a list
        // puts a default block in its place.
        return value ? value->Write(nulls) : Json();
    } else {
        return WriteJson(value);
    }
}

// The common part of both collections: it declares the collection to its owner and reports changes
// with the sync given at construction. Derived classes must call one of the three Count methods
// for each change they make, except in Read.
class StorageCollection : public StorageValue {
protected:
    StorageCollection(StorageBase& owner, std::string_view key, StorageSync sync);

    void Count() const { CountStorageChange(sync_); }
    void CountDeletion() const;
    void CountReordering() const;

private:
    StorageSync sync_;
};

// A map sorted by key. Entries are handed out as const only, so replacing one goes through Set and
// is counted. A block held by pointer can still be changed through that pointer; its own fields
// then do the counting with their own sync.
template <class Value>
class StorageDictionary final : public StorageCollection {
public:
    StorageDictionary(StorageBase& owner, std::string_view key, StorageSync sync = {})
        : StorageCollection(owner, key, sync) {}

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    bool ContainsKey(std::string_view key) const { return entries_.contains(key); }

    // Null if the key is missing.
    const Value* TryGetValue(std::string_view key) const {
        const auto found = entries_.find(key);
        return found == entries_.end() ? nullptr : &found->second;
    }

    // Returns a copy, unlike TryGetValue, whose pointer is valid only until the entry is removed.
    Value GetOr(std::string_view key, Value fallback = {}) const {
        const Value* value = TryGetValue(key);
        return value ? *value : fallback;
    }

    // Throws std::out_of_range if the key is missing.
    const Value& At(const std::string& key) const { return entries_.at(key); }

    // Throws std::invalid_argument if the key is there.
    void Add(const std::string& key, Value value) {
        if (ContainsKey(key)) throw std::invalid_argument("the storage map already holds " + key);
        Set(key, std::move(value));
    }

    void Set(const std::string& key, Value value) {
        // Storing an equal value counts nothing. For blocks, equal means the same pointer, so a
        // new block with the same content does count.
        if (const Value* stored = TryGetValue(key); stored && *stored == value) return;
        entries_.insert_or_assign(key, std::move(value));
        Count();
    }

    bool Remove(const std::string& key) {
        const bool removed = entries_.erase(key) > 0;
        // Counts whether or not the key was there; the result tells which.
        CountDeletion();
        return removed;
    }

    void Clear() override {
        entries_.clear();
        CountDeletion();
    }

    Json Write(JsonNulls nulls) const override {
        Json json = Json::object();
        for (const auto& [key, value] : entries_) json[key] = WriteStored(value, nulls);
        return json;
    }

    // Replace empties the map first, while Merge adds and overwrites but removes nothing. With a=1
    // and b=2 stored, reading b=3 and c=null gives a=1 and b=3 under Merge, and b=3 alone under
    // Replace. A mismatch partway leaves the entries read so far in the map.
    void Read(const Json& json, StorageRead mode) override {
        if (!json.is_null() && !json.is_object()) throw StorageError("expected an object");
        if (mode == StorageRead::Replace) entries_.clear();
        for (auto entry = json.begin(); entry != json.end(); ++entry) {
            if (entry->is_null()) continue;
            Value value{};
            ReadStored(*entry, value);
            if (mode != StorageRead::Check) entries_.insert_or_assign(entry.key(), std::move(value));
        }
    }

private:
    std::map<std::string, Value, std::less<>> entries_;
};

// A position outside the list throws std::out_of_range and counts nothing.
template <class Value>
class StorageList final : public StorageCollection {
public:
    StorageList(StorageBase& owner, std::string_view key, StorageSync sync = {})
        : StorageCollection(owner, key, sync) {}

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const Value& At(size_t index) const { return items_.at(index); }

    // The bounds check of At comes first, so the unchecked access below is within the list.
    void Set(size_t index, Value value) {
        if (At(index) == value) return;
        items_[index] = std::move(value);
        Count();
    }

    void Add(Value value) { Insert(size(), std::move(value)); }
    void AddRange(std::span<const Value> values) { InsertRange(size(), values); }
    // Add and Insert end in InsertRange, so each call counts one change. The span covers the local
    // parameter, which lives until the call returns.
    void Insert(size_t index, Value value) { InsertRange(index, {&value, 1}); }

    // The values must not come from this list itself, since vector::insert does not allow a range
    // of its own elements. An index equal to the size appends.
    void InsertRange(size_t index, std::span<const Value> values) {
        items_.insert(Position(index, 0), values.begin(), values.end());
        Count();
    }

    // Removes the first match.
    bool Remove(const Value& value) {
        const auto found = std::find(items_.begin(), items_.end(), value);
        const bool removed = found != items_.end();
        if (removed) items_.erase(found);
        CountDeletion();
        return removed;
    }

    size_t RemoveAll(std::predicate<const Value&> auto matches) {
        const size_t removed = std::erase_if(items_, matches);
        CountDeletion();
        return removed;
    }

    void RemoveAt(size_t index) { RemoveRange(index, 1); }

    // Position checks the whole range before anything is erased, so a range that runs over the end
    // removes nothing.
    void RemoveRange(size_t index, size_t count) {
        const auto first = Position(index, count);
        items_.erase(first, first + static_cast<std::ptrdiff_t>(count));
        CountDeletion();
    }

    void Clear() override { RemoveRange(0, size()); }

    void Reverse() {
        std::reverse(items_.begin(), items_.end());
        CountReordering();
    }

    // Equal items may change their relative order. Blocks need their own Less, as the default one
    // compares their addresses.
    template <class Less = std::less<>>
    void Sort(Less less = {}) {
        std::sort(items_.begin(), items_.end(), less);
        CountReordering();
    }

    auto ConvertAll(std::invocable<const Value&> auto convert) const {
        // The front() here is only looked at for its type and never runs, so an empty list gives
        // an empty result.
        std::vector<decltype(convert(items_.front()))> converted;
        for (const Value& item : items_) converted.push_back(convert(item));
        return converted;
    }

    Json Write(JsonNulls nulls) const override {
        Json json = Json::array();
        for (const Value& item : items_) json.push_back(WriteStored(item, nulls));
        return json;
    }

    void Read(const Json& json, StorageRead mode) override {
        // Under Merge a null keeps the list, but an array replaces it whole: items are not merged
        // one by one.
        if (json.is_null() && mode != StorageRead::Replace) return;
        if (!json.is_null() && !json.is_array()) throw StorageError("expected an array");
        std::vector<Value> items;
        // Nulls are not skipped as in the dictionary, so the items keep their positions. They are
        // gathered aside, and a mismatch leaves the old list whole.
        for (const Json& item : json) ReadStored(item, items.emplace_back());
        if (mode != StorageRead::Check) items_ = std::move(items);
    }

private:
    auto Position(size_t index, size_t count) {
        // The first test keeps size() - index from wrapping, and subtracting avoids the overflow
        // that index + count could have. In a list of 5, index 3 with count 2 passes and count 3
        // throws.
        if (index > size() || count > size() - index) throw std::out_of_range("outside the list");
        return items_.begin() + static_cast<std::ptrdiff_t>(index);
    }

    std::vector<Value> items_;
};

}  // namespace brisko
