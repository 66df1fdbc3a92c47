#include "session/api/server_clock.h"

#include "framework/core/debug_util.h"
#include "framework/device/device_helper.h"

namespace brisko {
namespace {

// The heartbeat syncs every minute, so two hours without one mean a changed date.
constexpr uint64_t kLongestTrustedMs = 7'200'000;

}  // namespace

void ServerClock::Sync(uint64_t serverTime) {
    // An answer that leaves its time stamp out reads as 0, which would put every UTC day back to 1970.
    if (serverTime == 0) return;
    lastSyncServerTime_ = serverTime;
    lastSyncLocalTime_ = DeviceHelper::CurrentTimeMillis();
}

uint64_t ServerClock::Now() const {
    const uint64_t now = DeviceHelper::CurrentTimeMillis();
    if (lastSyncLocalTime_ == 0) return now;
    if (now < lastSyncLocalTime_ || now - lastSyncLocalTime_ > kLongestTrustedMs) {
        DebugUtil::LogError("时间前调");
        return lastSyncServerTime_;
    }
    return lastSyncServerTime_ + (now - lastSyncLocalTime_);
}

}  // namespace brisko
