// The player as the outside SDKs know them.
#pragma once

#include <optional>
#include <string>

#include "session/storage/storage_common.h"
#include "session/storage/storage_manager.h"

namespace brisko::Adaptix {

// In decimal. Nothing before storage is ready, or before the first login.
inline std::optional<std::string> StoredPlayerId() {
    const StorageManager& storage = StorageManager::Instance();
    const uint64_t id = storage.Inited() ? storage.GetStorage<StorageCommon>().PlayerId() : 0;
    return id ? std::optional(std::to_string(id)) : std::nullopt;
}

}  // namespace brisko::Adaptix
