// Where downloads lie, on the device and on the resource server, and listings of folders.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/files.h"

namespace brisko::FilePathTools {

inline constexpr std::string_view kTargetName = "android";

// Any thread.
fs::path DownLoadPath();                  // <data folder>/DownLoad/
fs::path PersistentDataPath_Platform();   // <data folder>/DownLoad/android
fs::path StreamingAssetsPath_Platform();  // StreamingAssets/android of the packaged resources
// The same two as file URLs.
std::string PersistentDataPath_Platform_ForWebLoad();
std::string StreamingAssetsPath_Platform_ForWebLoad();

std::string BundleDownloadPath();
std::string GameListDownloadPath();

enum class SearchOption { TopDirectoryOnly, AllDirectories };

// Every file below `folder` but the ".meta" ones, a subfolder's before its parent's own.
// Throws fs::filesystem_error.
std::vector<fs::path> GetFiles(const fs::path& folder);
// The files whose name holds a match of `pattern`, in any letter case. A failure is logged and gives none.
std::vector<std::string> GetFiles(const fs::path& folder, std::string_view pattern, SearchOption option);
// The same choice among `entries`, which come back normalised.
std::vector<std::string> SelectEntries(const std::vector<std::string>& entries, std::string_view pattern);
std::string NormalizePath(std::string_view path);

}  // namespace brisko::FilePathTools
