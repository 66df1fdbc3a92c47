// The game centre's calendar: days of the server's clock in UTC, which travel as the number yyyymmdd.
#pragma once

#include <chrono>
#include <cstdint>

#include "platform/system/local_time.h"

namespace brisko {

using Date = std::chrono::year_month_day;

UtcTime ServerNow();
Date DateOf(UtcTime instant);
inline Date ServerToday() { return DateOf(ServerNow()); }

uint32_t DateTime2ProtoDate(Date date);
// A number that is no date gives one that is not ok().
Date ProtoDate2DateTime(uint32_t number);

}  // namespace brisko
