// Whole-file reads and writes, and the checks that keep outside names inside their folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace brisko {

namespace fs = std::filesystem;

// Bytes travel in std::string, as they do in protobuf.
std::optional<std::string> ReadFile(const fs::path& path);

// Writes a temporary file, flushes it and renames it, so `path` is either the old or the new file
// whatever happens. Creates missing folders. Gives the error, if any.
[[nodiscard]] std::error_code WriteFileAtomically(const fs::path& path, std::string_view bytes);

// Whether `name` is one non-empty file name: no separator, no control character, not "." or "..".
bool IsPlainSegment(std::string_view name);

// Whether `path` is `folder` or lies below it once links and ".." are resolved.
bool IsInside(const fs::path& path, const fs::path& folder);

bool IsDiskFull(std::error_code error);

// The folder that holds the running program.
fs::path ProgramFolder();

}  // namespace brisko
