/*
 * Rounds in tenths: 1536 * 10 / 1024 = 15, hence "1.5M".
 */
#include "gamecentre/common/size_text.h"

#include <cmath>

#include <fmt/format.h>

namespace brisko {

std::string MegabytesText(uint64_t kibibytes) {
    return fmt::format("{}M", std::nearbyint(static_cast<double>(kibibytes) * 10 / 1024) / 10);
}

}  // namespace brisko
