/*
 * Gives storage blocks their JSON form and passes changes on to the StorageManager. A block walks
 * its declared members to write, read or clear itself, and nested blocks do the same in turn, so
 * one call covers the whole tree. Text from outside goes through FromJsonString, which checks the
 * section before it applies it.
 */
#include "session/storage/storage_base.h"

#include "framework/core/debug_util.h"
#include "session/storage/storage_collections.h"
#include "session/storage/storage_manager.h"

namespace brisko {

void CountStorageChange(StorageSync sync) { StorageManager::Instance().CountChange(sync); }

Json StorageBase::Write(JsonNulls nulls) const {
    Json object = Json::object();
    for (const auto& [key, value] : members_) {
        Json json = value->Write(nulls);
        if (!json.is_null() || nulls == JsonNulls::Write) object.emplace(key, std::move(json));
    }
    return object;
}

void StorageBase::Read(const Json& json, StorageRead mode) {
    // Null is accepted and handed down: each member is then read as missing, and the mode decides
    // whether it is kept or reset.
    if (!json.is_null() && !json.is_object()) throw StorageError("expected an object");
    const Json missing;
    for (const auto& [key, value] : members_) {
        const Json* member = FindMember(json, key);
        try {
            value->Read(member ? *member : missing, mode);
        } catch (const StorageError& error) {
            // Each level puts its key in front, so a mismatch in a nested block reads like
            // "marketing: tracker: ...".
            throw StorageError(std::string(key) + ": " + error.what());
        }
    }
}

void StorageBase::Clear() {
    for (const Member& member : members_) member.value->Clear();
}

void StorageBase::ReadSection(const Json& section, bool checkOnly) {
    // A null section leaves the block alone, whereas Read with Replace would reset each member.
    if (!section.is_null()) Read(section, checkOnly ? StorageRead::Check : StorageRead::Replace);
}

void StorageBase::FromJsonString(std::string_view json) {
    const auto section = ParseJson(json.empty() ? "null" : json);
    if (!section) throw StorageError("the section is not JSON");
    // This pass throws before anything has changed; a single real pass could stop halfway with
    // some members already replaced.
    ReadSection(*section, true);
    ReadSection(*section, false);
}

template <class T>
Json StorageField<T>::Write(JsonNulls) const {
    return WriteJson(value_);
}

template <class T>
void StorageField<T>::Read(const Json& json, StorageRead mode) {
    if (json.is_null() && mode != StorageRead::Replace) return;
    // The value is converted into a temporary, so a mismatch leaves the old one in place and Check
    // finds the same errors as a real read.
    T value{};
    ReadJson(json, value);
    if (mode != StorageRead::Check) value_ = std::move(value);
}

template <class T>
void StorageField<T>::Clear() {
    // A text that may be absent becomes an empty one like every other.
    if constexpr (std::is_arithmetic_v<T>) {
        Set({});
    } else {
        Set(std::string());
    }
}

// The template bodies above are compiled for these types alone, so a field of a new type needs its
// own line here to link.
template class StorageField<bool>;
template class StorageField<int32_t>;
template class StorageField<uint32_t>;
template class StorageField<int64_t>;
template class StorageField<uint64_t>;
template class StorageField<std::string>;
template class StorageField<std::optional<std::string>>;

StorageCollection::StorageCollection(StorageBase& owner, std::string_view key, StorageSync sync)
    : sync_(sync) {
    // The owner keeps only the address, so a collection must live as long as its owner.
    owner.Declare(key, *this);
}

void StorageCollection::CountDeletion() const {
    DebugUtil::LogWarning(
        "You are deleting some of the contents of the storage, please double check if you really want to do "
        "this");
    Count();
}

void StorageCollection::CountReordering() const {
    DebugUtil::LogWarning(
        "You are changing some structures of the storage, please double check if you really want to do this");
    Count();
}

}  // namespace brisko
