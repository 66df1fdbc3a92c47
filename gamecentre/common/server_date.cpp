/*
 * Converts between the server's timestamp, calendar days in UTC and their numbers.
 */
#include "gamecentre/common/server_date.h"

#include "framework/util/time_util.h"
#include "session/api/api_manager.h"

namespace brisko {

using namespace std::chrono;

UtcTime ServerNow() { return TimeUtil::GetDateTimeFromTimeStamp(APIManager::Instance().GetServerTime()); }

Date DateOf(UtcTime instant) { return floor<days>(instant); }

uint32_t DateTime2ProtoDate(Date date) {
    // 17 March 2024 gives 20240000 + 300 + 17 = 20240317.
    return static_cast<uint32_t>(int(date.year())) * 10000 + unsigned(date.month()) * 100 +
           unsigned(date.day());
}

Date ProtoDate2DateTime(uint32_t number) {
    // A year of more digits would wrap around into a valid one.
    if (number < 1'00'00 || number > 9999'12'31) return year(0) / 0 / 0;
    // For 20240317 the month is 202403 % 100 = 3 and the day is 17.
    return year(static_cast<int>(number / 10000)) / month(number / 100 % 100) / day(number % 100);
}

}  // namespace brisko
