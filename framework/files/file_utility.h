// Reads files, takes their MD5 digests, and scrambles bytes.
#pragma once

#include <functional>
#include <future>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/files.h"

namespace brisko::FileUtility {

// Throws fs::filesystem_error.
std::string GetBytes(const fs::path& file);

// 32 lower-case hexadecimal digits.
std::string GetFileMD5(std::string_view data);
// Calls back on a worker thread, with nothing for a file that can't be read; for a missing one, at once.
void GetFileMD5(const fs::path& file, std::function<void(std::optional<std::string>)> callback);
std::future<std::optional<std::string>> GetFileMD5Async(const fs::path& file);

// XORs every byte with the scrambling key of the settings; doing it twice undoes it.
void Scramble(std::span<char> bytes);

}  // namespace brisko::FileUtility
