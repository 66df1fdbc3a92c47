#include "framework/util/time_util.h"

#include "framework/util/utils.h"
#include "platform/engine/engine.h"

namespace brisko::TimeUtil {
namespace {

using namespace std::chrono;

struct Offsets {
    seconds dayTimeOffset{};
    LocalTime lastCheckTime{};
    milliseconds serverTimeSpan{};
};

Offsets& State() { return Engine::Current().Slot<Offsets>(); }

}  // namespace

LocalTime Now() { return ToLocalTime(Utils::Now() + State().serverTimeSpan); }

void SetServerCurTime(uint32_t count) { State().serverTimeSpan = Utils::ParseTime(count) - Utils::Now(); }

void SetDayTimeOffset(int count) {
    State().dayTimeOffset = seconds(count);
    State().lastCheckTime = Now();
}

LocalTime DailyUpdateTime() { return floor<days>(State().lastCheckTime) + State().dayTimeOffset + days(1); }

bool AcrossDailyUpdateTime() { return Now() >= DailyUpdateTime(); }

UtcTime GetDateTimeFromTimeStamp(uint64_t count) { return EpochStart + milliseconds(count); }

LocalTime GetLocalDateTimeFromTimeStamp(uint32_t count) { return ToLocalTime(EpochStart + seconds(count)); }

std::string GetFormatTimeSplit(int number) { return (number <= 9 ? "0" : "") + std::to_string(number); }

std::string GetRemainTime(milliseconds remaining) {
    const auto part = [](auto amount) { return GetFormatTimeSplit(static_cast<int>(amount)); };
    const std::string clock = part(remaining / 1h % 24) + ':' + part(remaining / 1min % 60);
    return remaining < days(1) ? clock : part(remaining / days(1)) + ':' + clock;
}

bool AreFallingInSameWeek(UtcTime date1, UtcTime date2, weekday weekStartsOn) {
    const auto atWeekStart = [&](UtcTime date) { return date - (weekday(floor<days>(date)) - weekStartsOn); };
    return atWeekStart(date1) == atWeekStart(date2);
}

int GetOffsetedDayofWeek(weekday dayOfWeek, int offsetBy) {
    return static_cast<int>((dayOfWeek - days(offsetBy)).c_encoding());
}

}  // namespace brisko::TimeUtil

namespace brisko::TimeSpanExtensions {

std::string GetTimeStringByHourMinSec(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string GetTimeStringBy_DHMS(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    return fmt::format("{}D:{}", seconds / 86400, GetTimeStringByHourMinSec(seconds % 86400));
}

std::string GetDateTimeString(int64_t seconds) {
    return FormatTime(Utils::ParseTime(seconds), "yyyy/M/d HH:mm:ss");
}

}  // namespace brisko::TimeSpanExtensions
