// A number, flag or text of a storage block. Call it to read it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "session/storage/storage_base.h"

namespace brisko {

template <class T>
class StorageField : public StorageValue {
public:
    StorageField(StorageBase& owner, std::string_view key, StorageSync sync = {}) : sync_(sync) {
        owner.Declare(key, *this);
    }

    const T& operator()() const { return value_; }

    void Set(T value) {
        // Setting an equal value is not a change, so it is not counted.
        if (value == value_) return;
        value_ = std::move(value);
        CountStorageChange(sync_);
    }

    // For facts that are recorded once.
    void SetIfEmpty(T value) {
        // Empty means equal to T{}: 0, false or an empty text. For an optional text it is the
        // missing value, so a stored empty text stays.
        if (value_ == T{}) Set(std::move(value));
    }

    void SetUncounted(T value) { value_ = std::move(value); }

    Json Write(JsonNulls nulls) const override;
    void Read(const Json& json, StorageRead mode) override;
    void Clear() override;

private:
    T value_{};
    StorageSync sync_;
};

// Write, Read and Clear are only declared here; a field of another T needs its own instantiation
// where they are defined.
extern template class StorageField<bool>;
extern template class StorageField<int32_t>;
extern template class StorageField<uint32_t>;
extern template class StorageField<int64_t>;
extern template class StorageField<uint64_t>;
extern template class StorageField<std::string>;
extern template class StorageField<std::optional<std::string>>;

}  // namespace brisko
