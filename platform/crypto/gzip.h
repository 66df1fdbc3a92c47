// The gzip format (RFC 1952), in memory.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace brisko::crypto {

inline constexpr size_t kDefaultGunzipLimit = size_t{64} << 20;

std::string Gzip(std::string_view data);

// Nothing when the data is damaged, cut short, or would unpack to more than `limit` bytes: a few
// kilobytes from the network can stand for gigabytes.
std::optional<std::string> Gunzip(std::string_view data, size_t limit = kDefaultGunzipLimit);

}  // namespace brisko::crypto
