// The folder of downloaded pictures: one file per URL, holding the bytes as they came.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/files.h"

namespace brisko::PictureCache {

inline constexpr std::string_view kIcon = ".png";
inline constexpr std::string_view kCover = ".jpg";

// Names files on players' disks, so it must never change.
int32_t UrlHash(std::string_view url);

fs::path Folder();
fs::path FileOf(std::string_view url, std::string_view extension = kIcon);

// The folder's one writer: all of the file or none, and a failure is logged. It waits for the disk, so it
// belongs in work on the pool; Store hands it there. Store only bytes that decode.
bool Write(const fs::path& file, std::string_view bytes);
void Store(std::string_view url, std::string bytes, std::string_view extension = kIcon);

}  // namespace brisko::PictureCache
