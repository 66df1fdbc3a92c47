#include <array>

#include "framework/util/time_util.h"
#include "framework/util/utils.h"
#include "platform/base/text.h"
#include "platform/engine/time.h"

namespace brisko::Utils {

using namespace std::chrono;

UtcTime Now() { return ParseTimeMilliSecond(Time::UnixMs()); }

int64_t GetTimeStamp() { return GetTimeStamp(Now()); }
int64_t GetTimeStamp(UtcTime date) { return date.time_since_epoch().count(); }
int64_t GetTimeStamp(LocalTime date) { return GetTimeStamp(ToUtcTime(date)); }
int64_t GetTimeStampSeconds() { return GetTimeStamp() / 1000; }
int64_t TotalSeconds() { return round<seconds>(Now().time_since_epoch()).count(); }
int64_t TotalMilliseconds() { return GetTimeStamp(); }

double Countdown(UtcTime until) { return duration<double>(until - Now()).count(); }
double Countdown(int64_t seconds) { return Countdown(ParseTime(seconds)); }
double PastTime(UtcTime since) { return -Countdown(since); }

UtcTime ParseTime(int64_t count) { return UtcTime(seconds(count)); }
UtcTime ParseTimeMilliSecond(int64_t count) { return UtcTime(milliseconds(count)); }
UtcTime ParseTimeFromNow(int64_t count) { return Now() + seconds(count); }

int GetDayBySeconds(int64_t count) { return static_cast<int>(duration_cast<days>(seconds(count)).count()); }

int GetDayInterval(int64_t seconds1, int64_t seconds2) {
    return std::abs(GetDayBySeconds(seconds1) - GetDayBySeconds(seconds2));
}

bool IsSameDay(int64_t seconds1, int64_t seconds2) {
    return GetDayBySeconds(seconds1) == GetDayBySeconds(seconds2);
}

int64_t GetTomorrowTimestamp() { return seconds(floor<days>(Now()).time_since_epoch() + days(1)).count(); }

std::string GetDateString() { return FormatTime(ToLocalTime(Now()), "M/d/yyyy h:mm:ss AP"); }

std::string GetTimeStampDateString(int64_t timeStamp, std::string_view format) {
    return FormatTime(ParseTimeMilliSecond(timeStamp) + UtcOffsetAt(Now()), format);
}

std::string GetTimeString(std::string_view format, int seconds) {
    struct Unit {
        char letter;
        int value;
        int perLargerUnit;
    };
    const std::array<Unit, 4> units = {
        {{'d', seconds / 86400, 0}, {'h', seconds / 3600, 24}, {'m', seconds / 60, 60}, {'s', seconds, 60}}};

    // Seconds are whole, so there are no milliseconds left once they are shown. The token is filled
    // first because it starts like the one for minutes.
    const bool showsSeconds = format.find("%s") != format.npos;
    std::string text = ReplaceAll(format, "%ms", std::to_string(showsSeconds ? 0 : seconds * int64_t{1000}));

    bool showsLargerUnit = false;
    for (const auto& [letter, total, perLargerUnit] : units) {
        const int value = showsLargerUnit ? total % perLargerUnit : total;
        const std::string plain = {'%', letter};
        const std::string padded = plain + letter;
        showsLargerUnit = text.find(plain) != text.npos;
        text = text.find(padded) != text.npos ? ReplaceAll(text, padded, TimeUtil::GetFormatTimeSplit(value))
                                              : ReplaceAll(text, plain, std::to_string(value));
    }
    return text;
}

}  // namespace brisko::Utils
