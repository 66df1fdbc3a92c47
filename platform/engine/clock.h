// Where time comes from. The engine reads a Clock, so a test can live through hours without sleeping.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace brisko {

class Clock {
public:
    virtual ~Clock() = default;
    // Since some fixed moment; never goes back.
    virtual std::chrono::nanoseconds Steady() const = 0;
    // Milliseconds since 1970, UTC.
    virtual int64_t UnixMs() const = 0;
};

class SystemClock final : public Clock {
public:
    std::chrono::nanoseconds Steady() const override {
        return std::chrono::steady_clock::now().time_since_epoch();
    }
    int64_t UnixMs() const override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }
};

// Moves only when told to. May be read from any thread.
class ManualClock final : public Clock {
public:
    explicit ManualClock(int64_t unixMs) : originMs_(unixMs) {}

    void Advance(double seconds) { elapsedNs_ += static_cast<int64_t>(seconds * 1e9 + 0.5); }
    // Sets the calendar alone, as a user changing the date would.
    void SetUnixMs(int64_t unixMs) { originMs_ = unixMs - elapsedNs_ / 1'000'000; }

    std::chrono::nanoseconds Steady() const override { return std::chrono::nanoseconds(elapsedNs_); }
    int64_t UnixMs() const override { return originMs_ + elapsedNs_ / 1'000'000; }

private:
    std::atomic<int64_t> originMs_;
    std::atomic<int64_t> elapsedNs_ = 0;
};

}  // namespace brisko
