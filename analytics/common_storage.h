// Analytics starts before storage does, so it has to ask before it reads.
#pragma once

#include "session/storage/storage_common.h"
#include "session/storage/storage_manager.h"

namespace brisko {

// Null until storage is ready.
inline StorageCommon* ReadyCommonStorage() {
    const StorageManager& storage = StorageManager::Instance();
    return storage.Inited() ? storage.FindStorage<StorageCommon>() : nullptr;
}

}  // namespace brisko
