// The disk work of installing a game, kept off the main thread so that the loading page keeps moving.
#pragma once

#include <atomic>
#include <memory>

#include "gamehost/catalogue/game_paths.h"
#include "gamehost/launch/folder_job.h"

namespace brisko::PackageJobs {

// Copies the game's zip out of the app's package, and leaves nothing behind unless it gets to the end.
FolderJob CopyFromPackage(const GamePaths& paths, std::shared_ptr<std::atomic<float>> progress);

// Leaves the game folder in place and without any version folder.
FolderJob ClearVersions(const GamePaths& paths);

// Writes the marker and deletes the zip. A zip that holds no folder of its version is deleted as well;
// when only the marker can't be written, the zip stays.
FolderJob Seal(const GamePaths& paths);

}  // namespace brisko::PackageJobs
