// The handlers that make a device vibrate.
#pragma once

#include <cstdint>
#include <vector>

namespace brisko {

class Vibrator;

enum class HapticTypes { Selection, Success, Warning, Failure, Light, Medium, Heavy, None };

// Knows only the platform's plain buzz.
class HapticsBase {
public:
    virtual ~HapticsBase() = default;

    // Each tells whether it changed anything.
    virtual bool Init();
    virtual bool Release();
    virtual void Vibrate(int64_t milliseconds);
    virtual void Haptics(HapticTypes) {}

    // Whether the handler has reached the device.
    bool Avaiable = false;
    bool IsHapticsSupported = true;

protected:
    bool init_ = false;
};

class HapticsAndroid : public HapticsBase {
public:
    // Both always give true; a device that can't be reached is logged and left unavailable.
    bool Init() override;
    bool Release() override;
    void Vibrate(int64_t milliseconds) override;
    void Haptics(HapticTypes type) override;

    void AndroidVibrate(const std::vector<int64_t>& pattern, const std::vector<int>& amplitude, int repeat);

private:
    int sdkVersion_ = -1;
    Vibrator* vibrator_ = nullptr;
};

}  // namespace brisko
