// Puts into words how long a membership still lasts.
#pragma once

#include <cstdint>
#include <string>

#include "platform/system/local_time.h"

namespace brisko {

// "6 days", "2 hours 1 minute", ... until the end of the day `lastDate` (yyyymmdd, UTC).
// "0 seconds" when that has passed or is no date.
std::string RemainingTimeText(uint32_t lastDate, UtcTime now);

}  // namespace brisko
