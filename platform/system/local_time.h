// Instants, wall-clock readings in the machine's time zone, and their text forms.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace brisko {

// Two types, so that mixing them up does not compile.
using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

// How far the local clock is ahead of UTC at that instant, summer time included.
std::chrono::seconds UtcOffsetAt(UtcTime instant);
// The same without summer time.
std::chrono::seconds StandardUtcOffset();
LocalTime ToLocalTime(UtcTime instant);
UtcTime ToUtcTime(LocalTime reading);

// The name of the zone's standard time, such as "CET".
std::optional<std::string> StandardTimeZoneName();

// English text by a pattern such as "yyyy-MM-dd HH:mm:ss". Also: M, d, H, h (no leading zero),
// MMM and ddd (names), zzz (milliseconds), AP (AM or PM); text in single quotes is copied.
std::string FormatTime(UtcTime instant, std::string_view pattern);
std::string FormatTime(LocalTime reading, std::string_view pattern);

}  // namespace brisko
