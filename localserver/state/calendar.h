// UTC days, counted since 1970, and the number yyyymmdd as which a date travels.
#pragma once

#include <chrono>
#include <cstdint>

namespace brisko {

constexpr int DayOf(int64_t unixMs) { return static_cast<int>(unixMs / 86'400'000); }

// Weeks begin on Monday; day 0 was a Thursday.
constexpr int WeekOf(int day) { return (day + 3) / 7; }

constexpr uint32_t DateNumber(int day) {
    const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(day))};
    return static_cast<uint32_t>(int(date.year())) * 10000 + unsigned(date.month()) * 100 +
           unsigned(date.day());
}

}  // namespace brisko
