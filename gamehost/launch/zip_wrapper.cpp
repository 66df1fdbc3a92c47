/*
 * Answers whether a version is unpacked, and unpacks or deletes game files. The direct calls turn
 * exceptions into error codes through ErrorOf, while StartUnZip leaves them to its FolderJob. Both
 * readers get the marker as a reserved name, since GetGameState trusts that file alone.
 */
#include "gamehost/launch/zip_wrapper.h"

#include "framework/core/debug_util.h"
#include "gamehost/catalogue/game_paths.h"
#include "platform/archive/unzip.h"

namespace brisko::ZipWrapper {
namespace {

// Catches std::system_error, which covers filesystem errors; an exception of another type passes
// through to the caller.
std::error_code ErrorOf(const auto& work) {
    try {
        work();
        return {};
    } catch (const std::system_error& error) {
        DebugUtil::LogError(error);
        return error.code();
    }
}

// Only the launcher may say that a version is complete, never the package itself.
archive::UnzipOptions Rules(bool overwrite, std::stop_token stop = {}) {
    return {.reservedName = GamePaths::kMarkerName, .overwrite = overwrite, .stop = std::move(stop)};
}

}  // namespace

ZipState GetGameState(const GameVersionInfo& game) {
    const auto paths = GamePaths::Of(game);
    std::error_code ignored;
    // An entry without usable paths, or a marker that can't be examined, counts as not unpacked.
    return paths && fs::is_regular_file(paths->marker, ignored) ? ZipState::Unzipped : ZipState::NeedUnzip;
}

std::error_code UnZip(const fs::path& zipFilePath, const fs::path& outPutPath) {
    return ErrorOf([&] { archive::Unzip(zipFilePath, outPutPath, Rules(false)); });
}

FolderJob StartUnZip(const fs::path& zipFilePath, const fs::path& outPutPath) {
    return FolderJob(outPutPath, [zipFilePath, outPutPath](std::stop_token stop) {
        archive::Unzip(zipFilePath, outPutPath, Rules(false, std::move(stop)));
    });
}

std::error_code FallbackUnZip(const fs::path& zipFilePath, const fs::path& outPutPath) {
    return ErrorOf([&] { archive::UnzipWithSecondReader(zipFilePath, outPutPath, Rules(true)); });
}

bool DeleteGameRes(const std::string& zipName) {
    // The check keeps a name such as ../x from leading out of the games' root. DeleteFolder
    // returns an error code, so the negation gives true on success, also when the folder did not
    // exist.
    if (IsPlainSegment(zipName)) return !DeleteFolder(GamePaths::Root() / zipName);
    DebugUtil::LogError("'{0}' is not the name of a game's folder", zipName);
    return false;
}

std::error_code DeleteFolder(const fs::path& dir) {
    FolderJob::EndAllTouching(dir);
    // With a slash behind its name, a link would be followed.
    return ErrorOf([&] { fs::remove_all(dir.has_filename() ? dir : dir.parent_path()); });
}

}  // namespace brisko::ZipWrapper
