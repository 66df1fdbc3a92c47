// Unpacks and deletes the files of games.
#pragma once

#include <cstdint>
#include <string>
#include <system_error>

#include "gamehost/catalogue/game_version_info.h"
#include "gamehost/launch/folder_job.h"
#include "platform/base/files.h"

namespace brisko {

enum class ZipState : uint8_t { NeedUnzip, Unzipped };

namespace ZipWrapper {

// Unzipped exactly when the entry's version folder holds the marker.
ZipState GetGameState(const GameVersionInfo& game);

// Extracts every entry but one named like the marker. Fails on a damaged or unsafe archive, on a file that
// is already there, and on a write error. Any thread.
[[nodiscard]] std::error_code UnZip(const fs::path& zipFilePath, const fs::path& outPutPath);
// The same on a pool thread.
FolderJob StartUnZip(const fs::path& zipFilePath, const fs::path& outPutPath);
// The same through the second reader, which replaces files that are in its way.
[[nodiscard]] std::error_code FallbackUnZip(const fs::path& zipFilePath, const fs::path& outPutPath);

// Deletes the folder of the game with that `zipName`. False for a name that is not one plain path segment.
bool DeleteGameRes(const std::string& zipName);

// Deletes `dir`, if it exists, with all in it, after ending any unpack that works there. A link is removed,
// never followed.
std::error_code DeleteFolder(const fs::path& dir);

}  // namespace ZipWrapper
}  // namespace brisko
