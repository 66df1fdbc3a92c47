// How the game centre writes the size of games on disk.
#pragma once

#include <cstdint>
#include <string>

namespace brisko {

// Mebibytes to one decimal, a half going to the even digit, and no ".0": "0M", "1.5M", "12M".
std::string MegabytesText(uint64_t kibibytes);

}  // namespace brisko
