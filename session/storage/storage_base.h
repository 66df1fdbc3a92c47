// The base of the storage blocks, and of the members that they are made of.
//
// A block declares each member once; its JSON, its change counting and Clear follow from that:
//
//   StorageField<std::string> Locale{*this, "locale"};
//   common.Locale.Set("en");  // counts as a change
//   common.Locale();          // "en"
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/json.h"

namespace brisko {

// Stored or received text that does not fit the storage. The message never quotes the text.
using StorageError = JsonMismatch;

// What a change asks for besides being counted.
struct StorageSync {
    bool force = false;        // A local save on the next frame.
    bool forceRemote = false;  // An upload as soon as one can start.
};
inline constexpr StorageSync kForceSave{.force = true};
inline constexpr StorageSync kForceSaveAndUpload{.force = true, .forceRemote = true};

// Adds one to the storage manager's local version.
void CountStorageChange(StorageSync sync);

enum class JsonNulls { Write, Omit };

// Reading never counts as a change.
enum class StorageRead {
    Check,    // Changes nothing, but throws wherever a real read would.
    Merge,    // What is missing or null keeps its value.
    Replace,  // What is missing or null gets its default.
};

// Anything that has a JSON form in the storage: a field, a collection, a block.
class StorageValue {
public:
    StorageValue(const StorageValue&) = delete;
    StorageValue& operator=(const StorageValue&) = delete;
    virtual ~StorageValue() = default;

    virtual Json Write(JsonNulls nulls) const = 0;
    // Throws StorageError, possibly halfway: read with Check first.
    virtual void Read(const Json& json, StorageRead mode) = 0;
    // Resets to empty values, counting what changes.
    virtual void Clear() = 0;

protected:
    StorageValue() = default;
};

class StorageBase : public StorageValue {
public:
    Json Write(JsonNulls nulls) const override;
    void Read(const Json& json, StorageRead mode) override;
    void Clear() override;

    // The block's section of the cloud save; null if it has none. May throw StorageError.
    virtual Json GetJsonValue() const { return Write(JsonNulls::Write); }
    virtual std::string_view GetJsonKey() const { return {}; }

    // The inverse of GetJsonValue. `checkOnly` throws what the read would throw and changes nothing.
    virtual void ReadSection(const Json& section, bool checkOnly);
    // Takes a section as text; an empty text stands for null. Changes all or, throwing, nothing.
    void FromJsonString(std::string_view json);

    // Members call this as they are constructed, which gives the order of the keys.
    void Declare(std::string_view key, StorageValue& value) { members_.push_back({key, &value}); }

private:
    struct Member {
        std::string_view key;
        StorageValue* value;
    };
    std::vector<Member> members_;
};

// A block inside a block.
template <class Block>
class StorageSubBlock final : public Block {
public:
    StorageSubBlock(StorageBase& owner, std::string_view key) { owner.Declare(key, *this); }
};

}  // namespace brisko
