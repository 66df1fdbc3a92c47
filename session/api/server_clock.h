// The server's time, kept as an offset from the device's. Milliseconds since 1970.
#pragma once

#include <cstdint>

namespace brisko {

class ServerClock {
public:
    // A time of 0 is no time at all and changes nothing.
    void Sync(uint64_t serverTime);

    // The device's time before the first sync. Stands still at the last sync while the device's clock is
    // before it or suspiciously far past it, so that changing the date earns no rewards.
    uint64_t Now() const;

    uint64_t LastSyncServerTime() const { return lastSyncServerTime_; }

private:
    uint64_t lastSyncServerTime_ = 0;
    uint64_t lastSyncLocalTime_ = 0;
};

}  // namespace brisko
