// A number, flag or text of a storage block. Call it to read it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "session/storage/storage_base.h"

namespace brisko {

// The JSON forms of the stored types. The readers throw StorageError for a value of another kind
// or out of range; a number may come as decimal text, as games send 64-bit ones.
void ReadStored(const Json& json, bool& value);
void ReadStored(const Json& json, int32_t& value);
void ReadStored(const Json& json, uint32_t& value);
void ReadStored(const Json& json, int64_t& value);
void ReadStored(const Json& json, uint64_t& value);
void ReadStored(const Json& json, std::string& value);
void ReadStored(const Json& json, std::optional<std::string>& value);

template <class T>
Json WriteStored(const T& value, JsonNulls) {
    return value;
}
Json WriteStored(const std::optional<std::string>& value, JsonNulls);

template <class T>
class StorageField : public StorageValue {
public:
    StorageField(StorageBase& owner, std::string_view key, StorageSync sync = {}) : sync_(sync) {
        owner.Declare(key, *this);
    }

    const T& operator()() const { return value_; }

    void Set(T value) {
        if (value == value_) return;
        value_ = std::move(value);
        CountStorageChange(sync_);
    }

    // For facts that are recorded once.
    void SetIfEmpty(T value) {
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

extern template class StorageField<bool>;
extern template class StorageField<int32_t>;
extern template class StorageField<uint32_t>;
extern template class StorageField<int64_t>;
extern template class StorageField<uint64_t>;
extern template class StorageField<std::string>;
extern template class StorageField<std::optional<std::string>>;

}  // namespace brisko
