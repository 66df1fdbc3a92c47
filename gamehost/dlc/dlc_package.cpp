/*
 * Finds a content package in the fetched catalogue, derives its zip and folder paths, and swaps
 * its unpacked files into the game's version folder. Find checks the names before they become part
 * of a path. Unpack extracts into a staging folder first, so the existing content is untouched
 * until the new files are complete. VersionManager's records of MD5s decide whether a package
 * counts as downloaded or new.
 */
#include "gamehost/dlc/dlc_package.h"

#include "gamehost/catalogue/game_paths.h"
#include "gamehost/catalogue/version_manager.h"
#include "gamehost/ports.h"
#include "platform/archive/unzip.h"

namespace brisko {
namespace {

// A folder that starts empty and is gone afterwards, however the work in it ends.
class StagingFolder {
public:
    // Clears what an interrupted run may have left; a failure here throws before anything is
    // unpacked. The folder itself is not created.
    explicit StagingFolder(fs::path path) : path_(std::move(path)) { fs::remove_all(path_); }
    StagingFolder(const StagingFolder&) = delete;
    ~StagingFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }

    fs::path operator/(const char* name) const { return path_ / name; }

private:
    fs::path path_;
};

}  // namespace

std::optional<DLCPackage> DLCPackage::Find(const std::string& scheme, const std::string& id) {
    const GameVersionList* catalogue = FetchedGameList();
    const GameVersionInfo* game = catalogue ? catalogue->FindByScheme(scheme) : nullptr;
    if (!game || !game->dlcList.contains(id) || !IsPlainSegment(scheme)) return std::nullopt;
    const DLCInfo& info = game->dlcList.at(id);
    // FolderOf also checks `info.id`, so both parts of the zip's name have been checked before
    // DLCFileName joins them.
    const auto folder = FolderOf(*game, info.id);
    if (!folder) return std::nullopt;
    return DLCPackage{info, DLCFileName(scheme, info.id), *folder};
}

std::optional<fs::path> DLCPackage::FolderOf(const GameVersionInfo& game, const std::string& id) {
    const auto paths = GamePaths::Of(game);
    if (!paths || !IsPlainSegment(id)) return std::nullopt;
    return paths->versionFolder / "assets" / id;
}

fs::path DLCPackage::Zip() const { return GamePaths::Root() / fileName; }

// Needs both the file and a matching record, and does not hash the zip again.
bool DLCPackage::IsDownloaded() const {
    std::error_code ignored;
    return fs::is_regular_file(Zip(), ignored) && VersionManager::Instance().IsDLCDownloaded(fileName, info);
}

bool DLCPackage::IsNew() const { return VersionManager::Instance().GetUnzipedDLCMD5(fileName) != info.md5; }

void DLCPackage::Unpack(const fs::path& zip, std::stop_token stop) const {
    const fs::path assets = folder.parent_path();
    // Lies beside `assets`, so that files are moved by renaming. The name is fixed, so two
    // unpackings for one game version must not overlap; DLCWork runs them in turn.
    const StagingFolder staging(assets.parent_path() / ".content-staging");
    const fs::path fresh = staging / "new", old = staging / "old";
    archive::Unzip(zip, fresh, {.reservedName = GamePaths::kMarkerName, .stop = std::move(stop)});
    if (!fs::is_directory(fresh / info.id)) {
        throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory),
                                "the package has no top folder named after it");
    }

    fs::create_directories(assets);
    // What the zip holds beside its own folder is kept too, but never replaces anything.
    for (const auto& entry : std::vector(fs::directory_iterator(fresh), {})) {
        const fs::path target = assets / entry.path().filename();
        if (target != folder && !fs::exists(target)) fs::rename(entry, target);
    }
    // Looks at the link itself, so even a dangling link in the folder's place is moved aside.
    const bool replaces = fs::exists(fs::symlink_status(folder));
    if (replaces) fs::rename(folder, old);
    try {
        fs::rename(fresh / info.id, folder);
    } catch (const std::system_error&) {
        // Has to happen before `staging` is destroyed, which deletes `old` with it.
        if (replaces) fs::rename(old, folder);
        throw;
    }
}

}  // namespace brisko
