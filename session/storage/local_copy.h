// The storage document and its versions in the preferences store.
#pragma once

#include "session/storage/storage_document.h"
#include "session/storage/storage_versions.h"

namespace brisko::LocalCopy {

// The store commits a frame's changes as one, so the document never reaches the disk without its versions.
void Write(const StorageDocument& document, const StorageVersions& versions);

// Whole or not at all. A copy that is missing or unreadable gives default blocks and false, with all
// versions 0, so that the cloud save is adopted rather than overwritten. An unreadable one is set aside.
bool Read(StorageDocument& document, StorageVersions& versions);

}  // namespace brisko::LocalCopy
