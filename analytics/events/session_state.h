// The current play session, which is reported to analytics when it ends.
#pragma once

#include <cstdint>

namespace brisko {

// Device time in milliseconds since 1970.
struct SessionState {
    uint64_t sessionStartTime = 0;
    uint64_t lastTickTime = 0;

    void Init();
    void Load();
    void Save() const;
    // Closes a session that has been away, or has run, too long, and begins the next.
    void Tick();

    void Members(auto&& member) {
        member("sessionStartTime", sessionStartTime);
        member("lastTickTime", lastTickTime);
    }
};

}  // namespace brisko
