// One content package of one game, and where its files lie.
#pragma once

#include <optional>
#include <stop_token>
#include <string>

#include "gamehost/catalogue/game_version_info.h"
#include "platform/base/files.h"

namespace brisko {

struct DLCPackage {
    // Nothing unless the fetched catalogue lists it, under names that are safe in a path.
    static std::optional<DLCPackage> Find(const std::string& scheme, const std::string& id);
    // Where content of that id is unpacked; nothing for unsafe names.
    static std::optional<fs::path> FolderOf(const GameVersionInfo& game, const std::string& id);

    fs::path Zip() const;
    // Whether the zip on disk is this package, and not an older one.
    bool IsDownloaded() const;
    bool IsNew() const;

    // Replaces the content folder, or throws std::system_error and leaves it as it was. Any thread.
    void Unpack(const fs::path& zip, std::stop_token stop) const;

    DLCInfo info;
    // Of the zip in the download folder, and the key of its records.
    std::string fileName;
    fs::path folder;
};

}  // namespace brisko
