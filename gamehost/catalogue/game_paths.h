// Where a game's files lie in the download folder.
#pragma once

#include <optional>
#include <string>

#include "gamehost/catalogue/game_version_info.h"
#include "platform/base/files.h"

namespace brisko {

struct GamePaths {
    // The empty file that says that a version folder is completely unpacked.
    static constexpr const char* kMarkerName = "unrelase";

    // The download folder.
    static fs::path Root();

    // Nothing unless the entry's `zipName` and `version` are each one plain path segment.
    static std::optional<GamePaths> Of(const GameVersionInfo& game);

    fs::path zip;
    fs::path gameFolder;
    // The package's top folder has this name, so unpacking into the game folder fills it.
    fs::path versionFolder;
    fs::path marker;
};

}  // namespace brisko
