#include "platform/system/local_time.h"

#include <QDateTime>
#include <QLocale>
#include <ctime>

#include "platform/qt/convert.h"

namespace brisko {

using namespace std::chrono;

seconds UtcOffsetAt(UtcTime instant) {
    const std::time_t time = floor<seconds>(instant).time_since_epoch().count();
    std::tm fields{};
    tzset();  // localtime_r need not notice a change of zone by itself
    return seconds(localtime_r(&time, &fields) ? fields.tm_gmtoff : 0);
}

seconds StandardUtcOffset() {
    tzset();
    return seconds(-::timezone);
}

LocalTime ToLocalTime(UtcTime instant) {
    return LocalTime(instant.time_since_epoch() + UtcOffsetAt(instant));
}

UtcTime ToUtcTime(LocalTime reading) {
    // The offset depends on the instant that we are looking for, so guess once and correct.
    const UtcTime asIfUtc(reading.time_since_epoch());
    return asIfUtc - UtcOffsetAt(asIfUtc - UtcOffsetAt(asIfUtc));
}

std::optional<std::string> StandardTimeZoneName() {
    tzset();
    if (!tzname[0] || !*tzname[0]) return std::nullopt;
    return tzname[0];
}

std::string FormatTime(UtcTime instant, std::string_view pattern) {
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(instant.time_since_epoch().count(), Qt::UTC);
    return QLocale::c().toString(time, ToQt(pattern)).toStdString();
}

std::string FormatTime(LocalTime reading, std::string_view pattern) {
    return FormatTime(UtcTime(reading.time_since_epoch()), pattern);
}

}  // namespace brisko
