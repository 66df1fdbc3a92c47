/*
 * Derives a game's paths from its entry: "farm" at 1.2.0 gives farm.zip, farm and farm/1.2.0.
 */
#include "gamehost/catalogue/game_paths.h"

#include "framework/files/file_path_tools.h"

namespace brisko {

fs::path GamePaths::Root() { return FilePathTools::PersistentDataPath_Platform(); }

std::optional<GamePaths> GamePaths::Of(const GameVersionInfo& game) {
    // Checked before joining, because ".." or an absolute path would lead out of the download
    // folder.
    if (!IsPlainSegment(game.zipName) || !IsPlainSegment(game.version)) return std::nullopt;
    const fs::path gameFolder = Root() / game.zipName;
    return GamePaths{.zip = Root() / (game.zipName + ".zip"),
                     .gameFolder = gameFolder,
                     .versionFolder = gameFolder / game.version,
                     .marker = gameFolder / game.version / kMarkerName};
}

}  // namespace brisko
