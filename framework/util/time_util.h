// A local clock that follows the server's, the daily reset, and texts for durations.
#pragma once

#include <cstdint>
#include <string>

#include "platform/system/local_time.h"

namespace brisko::TimeUtil {

// 1970-01-01 00:00 UTC.
inline constexpr UtcTime EpochStart{};

// The device's local time, corrected by the last SetServerCurTime.
LocalTime Now();
void SetServerCurTime(uint32_t seconds);

// A new day starts this many seconds after midnight; the next one is counted from this call.
void SetDayTimeOffset(int seconds);
LocalTime DailyUpdateTime();
bool AcrossDailyUpdateTime();

// The server's milliseconds stay in UTC; seconds become local time.
UtcTime GetDateTimeFromTimeStamp(uint64_t milliseconds);
LocalTime GetLocalDateTimeFromTimeStamp(uint32_t seconds);

// With a "0" in front of anything below 10.
std::string GetFormatTimeSplit(int number);
// "02:03" for hours and minutes, or "01:02:03" with days.
std::string GetRemainTime(std::chrono::milliseconds remaining);

// True only for two dates with the same time of day.
bool AreFallingInSameWeek(UtcTime date1, UtcTime date2, std::chrono::weekday weekStartsOn);
int GetOffsetedDayofWeek(std::chrono::weekday dayOfWeek, int offsetBy);

}  // namespace brisko::TimeUtil

namespace brisko::TimeSpanExtensions {

std::string GetTimeStringByHourMinSec(int64_t seconds);  // "25:01:01"; negative counts as 0
std::string GetTimeStringBy_DHMS(int64_t seconds);       // "1D:01:01:01"; likewise
std::string GetDateTimeString(int64_t seconds);          // "1970/1/1 00:00:00", in UTC

}  // namespace brisko::TimeSpanExtensions
