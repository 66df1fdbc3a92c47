/*
 * Puts a yyyymmdd end date into words by measuring the time from now to the midnight after that
 * day.
 */
#include "gamecentre/vip/remaining_time.h"

#include <fmt/format.h>

#include "gamecentre/common/server_date.h"

namespace brisko {
namespace {

using namespace std::chrono;

std::string Counted(auto span, std::string_view unit) {
    return fmt::format("{} {}{}", span.count(), unit, span.count() == 1 ? "" : "s");
}

}  // namespace

std::string RemainingTimeText(uint32_t lastDate, UtcTime now) {
    const Date lastDay = ProtoDate2DateTime(lastDate);
    // The last day counts in full: for 20240510 the end is 00:00 UTC on the 11th, so 21:59 on the
    // 10th gives "2 hours 1 minute".
    const seconds left = lastDay.ok() ? std::max(floor<seconds>(sys_days(lastDay) + days(1) - now), 0s) : 0s;
    if (left >= days(1)) return Counted(floor<days>(left), "day");
    if (left >= 1h)
        return Counted(floor<hours>(left), "hour") + " " + Counted(floor<minutes>(left % 1h), "minute");
    if (left >= 1min) return Counted(floor<minutes>(left), "minute");
    return Counted(left, "second");
}

}  // namespace brisko
