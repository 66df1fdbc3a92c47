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

// Writes behind the frame, all of the file or none. Store only bytes that decode.
void Store(std::string_view url, std::string bytes, std::string_view extension = kIcon);

}  // namespace brisko::PictureCache
