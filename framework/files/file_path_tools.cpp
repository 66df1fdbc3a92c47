/*
 * Builds the local folders and server URLs of the downloads and lists files. Local paths start
 * from the engine's data folder or the packaged resources, server ones from the resource server's
 * URL in the settings. The pattern listing gathers regular files and hands them to SelectEntries,
 * which looks only at the last part of each path.
 */
#include "framework/files/file_path_tools.h"

#include "framework/core/debug_util.h"
#include "framework/settings/configuration_controller.h"
#include "platform/base/text.h"
#include "platform/engine/engine.h"
#include "platform/engine/resources.h"
#include "platform/text/regex.h"
#include "platform/text/url.h"

namespace brisko::FilePathTools {

fs::path DownLoadPath() { return Engine::Current().DataFolder() / "DownLoad/"; }

fs::path PersistentDataPath_Platform() { return DownLoadPath() / kTargetName; }

fs::path StreamingAssetsPath_Platform() {
    const fs::path folder = fs::path("StreamingAssets") / kTargetName;
    // value_or builds its argument even when Find succeeds, so there must be at least one root.
    // The fallback path may not exist.
    return Resources::Find(folder.string()).value_or(Resources::Roots().back() / folder);
}

std::string PersistentDataPath_Platform_ForWebLoad() { return ToFileUrl(PersistentDataPath_Platform()); }

std::string StreamingAssetsPath_Platform_ForWebLoad() { return ToFileUrl(StreamingAssetsPath_Platform()); }

// No separator is added: a URL ending in "res/" gives "res/android".
std::string BundleDownloadPath() { return GameListDownloadPath().append(kTargetName); }

std::string GameListDownloadPath() { return ConfigurationController::Instance().ResServerURL(); }

std::vector<fs::path> GetFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    // Kept apart until the loop ends, because the iterator's order is unspecified and the
    // subfolders' files must come first.
    std::vector<fs::path> ownFiles;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        // A link to a folder is not followed: it could lead in a circle.
        if (entry.is_directory() && !entry.is_symlink()) {
            std::ranges::move(GetFiles(entry.path()), std::back_inserter(files));
        } else if (entry.is_regular_file() && entry.path().extension() != ".meta") {
            ownFiles.push_back(entry.path());
        }
    }
    std::ranges::move(ownFiles, std::back_inserter(files));
    return files;
}

std::vector<std::string> GetFiles(const fs::path& folder, std::string_view pattern, SearchOption option) {
    try {
        std::vector<std::string> files;
        for (fs::recursive_directory_iterator entry(folder), end; entry != end; ++entry) {
            // Needed for each entry, since advancing the iterator turns recursion on again.
            if (option == SearchOption::TopDirectoryOnly) entry.disable_recursion_pending();
            if (entry->is_regular_file()) files.push_back(entry->path().string());
        }
        return SelectEntries(files, pattern);
    } catch (const std::exception& error) {
        // Files gathered before the failure are dropped, so no partial list is returned.
        DebugUtil::LogWarning("Get files failed from : {}\n{}", folder.string(), error.what());
        return {};
    }
}

std::vector<std::string> SelectEntries(const std::vector<std::string>& entries, std::string_view pattern) {
    // The pattern is a regular expression, not a wildcard, so a dot matches any character: "a.c"
    // accepts "ABC".
    const Regex wanted(std::string("(?i)").append(pattern));
    std::vector<std::string> selected;
    for (const std::string& entry : entries) {
        const std::string path = NormalizePath(entry);
        // "ui/icons/" is cut to "ui/icons" so that its name is "icons" and not empty. For slashes
        // alone, npos + 1 wraps to 0 and the name is empty.
        const fs::path withoutTrailingSlashes = path.substr(0, path.find_last_not_of('/') + 1);
        if (wanted.Search(withoutTrailingSlashes.filename().string())) selected.push_back(path);
    }
    return selected;
}

std::string NormalizePath(std::string_view path) { return ReplaceAll(path, "\\", "/"); }

}  // namespace brisko::FilePathTools
