/*
 * Builds the disk jobs around an unpack: fetching the bundled zip, clearing old versions and
 * sealing the new one. Each job is tied to the game folder, which lets FolderJob::EndAllTouching
 * find it, and reports failure by throwing inside the job. The marker file is what ties them
 * together: ClearVersions removes it first and Seal writes it last.
 */
#include "gamehost/launch/package_jobs.h"

#include <fstream>

#include "platform/base/append_to_file.h"
#include "platform/engine/resources.h"

namespace brisko::PackageJobs {
namespace {

constexpr const char* kPackagedGamesFolder = "StreamingAssets/";
constexpr size_t kCopyBufferSize = 256 << 10;

std::error_code Copy(const fs::path& from, const fs::path& to, std::atomic<float>& progress,
                     const std::stop_token& stop) {
    // Throws for a missing source before the old zip is touched.
    const auto size = fs::file_size(from);
    fs::create_directories(to.parent_path());
    // The blocks are appended, so bytes of an older zip would otherwise stay in front of the new
    // ones.
    fs::remove(to);

    std::ifstream source(from, std::ios::binary);
    std::string buffer(kCopyBufferSize, '\0');
    for (uintmax_t copied = 0; copied < size;) {
        if (stop.stop_requested()) return std::make_error_code(std::errc::operation_canceled);
        // The last read is usually short and sets the stream's fail bit, but gcount still tells
        // what arrived. Nothing read while bytes are missing is an error, or the loop would never
        // end. A 600 KiB zip takes reads of 256, 256 and 88 KiB, with progress at about 0.43, 0.85
        // and 1.
        const auto count = static_cast<size_t>(source.read(buffer.data(), std::ssize(buffer)).gcount());
        if (count == 0) return std::make_error_code(std::errc::io_error);
        if (const auto error = AppendToFile(to, {buffer.data(), count})) return error;
        copied += count;
        progress = static_cast<float>(copied) / static_cast<float>(size);
    }
    return {};
}

}  // namespace

FolderJob CopyFromPackage(const GamePaths& paths, std::shared_ptr<std::atomic<float>> progress) {
    // A zip that the app does not hold gives an empty path, on which the job then fails.
    const fs::path source =
        Resources::Find(kPackagedGamesFolder + paths.zip.filename().string()).value_or("");
    return FolderJob(paths.gameFolder, [source, zip = paths.zip, progress](std::stop_token stop) {
        // A stopped copy comes back as operation_canceled, so its partial zip is deleted like that
        // of a failed one.
        if (const auto error = Copy(source, zip, *progress, stop)) {
            fs::remove(zip);
            throw fs::filesystem_error("can't copy the package", source, zip, error);
        }
    });
}

FolderJob ClearVersions(const GamePaths& paths) {
    return FolderJob(paths.gameFolder, [folder = paths.gameFolder](std::stop_token stop) {
        // A link in place of the game folder is replaced by a real folder, so that nothing behind
        // the link is deleted.
        if (fs::is_symlink(folder)) fs::remove(folder);
        fs::create_directories(folder);
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (stop.stop_requested()) return;
            // Plain files in the folder are kept. A link to a folder passes this test, but
            // remove_all takes away only the link.
            if (!entry.is_directory()) continue;
            // The marker goes first, so that a version that is half deleted never counts as unpacked.
            if (!entry.is_symlink()) fs::remove(entry.path() / GamePaths::kMarkerName);
            fs::remove_all(entry.path());
        }
    });
}

FolderJob Seal(const GamePaths& paths) {
    return FolderJob(paths.gameFolder, [paths](std::stop_token) {
        std::error_code ignored;
        // symlink_status does not follow links, so a link named like the version does not pass for
        // its folder.
        if (!fs::is_directory(fs::symlink_status(paths.versionFolder))) {
            fs::remove(paths.zip, ignored);
            throw fs::filesystem_error("the package holds no folder of its version", paths.versionFolder,
                                       std::make_error_code(std::errc::no_such_file_or_directory));
        }
        // An empty append creates the marker. It comes before the zip's deletion, so a stop in
        // between leaves a complete version and a spare zip, not a version that must be fetched
        // again.
        if (const auto error = AppendToFile(paths.marker, {}))
            throw fs::filesystem_error("can't write the marker", paths.marker, error);
        fs::remove(paths.zip, ignored);
    });
}

}  // namespace brisko::PackageJobs
