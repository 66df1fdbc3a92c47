/*
 * Tells when data has gone stale by comparing the server's day of the month with the one last
 * recorded.
 */
#include "gamecentre/common/daily_refresh.h"

#include "gamecentre/common/server_date.h"

namespace brisko {

bool DailyRefresh::Tick() {
    if (needRefreshData_) return true;
    const std::chrono::day today = ServerToday().day();
    needRefreshData_ = std::exchange(dayOfMonth_, today) != today;
    return false;
}

void DailyRefresh::MarkFresh() { dayOfMonth_ = ServerToday().day(); }

}  // namespace brisko
