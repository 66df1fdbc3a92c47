// Checksums of downloaded files. They read the whole file, so call them on a pool thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/crypto/digest.h"
#include "platform/crypto/encoding.h"

namespace brisko::AssetUtils {

inline std::string FormatMD5(std::string_view digest) { return crypto::HexEncode(digest); }

// Nothing for a file that can't be read.
inline std::optional<std::string> BuildFileMd5(const fs::path& file) { return crypto::Md5HexOfFile(file); }

// Blanks around the expected text don't count, its letter case does, and an empty one matches nothing.
inline bool IsSameMd5(const std::optional<std::string>& actual, std::string_view expected) {
    return actual == Trim(expected);
}

}  // namespace brisko::AssetUtils
