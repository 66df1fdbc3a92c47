/*
 * Turns a haptic type into a timed waveform and plays it on the device's Vibrator. Init reads the
 * API level, connects and only then stores the pointer, so an exception on the way leaves
 * vibrator_ null. The playing methods take null to mean that there is no device and do nothing.
 */
#include "framework/haptics/haptics_handlers.h"

#include <map>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/services/device_services.h"

namespace brisko {
namespace {

constexpr int64_t kDurationLight = 20, kDurationMedium = 40, kDurationHeavy = 80;
constexpr int kAmplitudeLight = 40, kAmplitudeMedium = 120, kAmplitudeHeavy = 255;
constexpr int64_t kDurationWithoutPattern = 200;
constexpr int kFirstLevelWithWaveforms = 26;
constexpr int kPlayOnce = -1;

// Entry i of strengths goes with entry i of timings, so the two lists have the same length.
// Timings are milliseconds; strengths run from 0, silence, to 255.
struct Waveform {
    std::vector<int64_t> timings;
    std::vector<int> strengths;
};

// Success reads as no wait, 20 ms at 40, 20 ms of silence and 80 ms at 255: 120 ms in all.
const std::map<HapticTypes, Waveform> kWaveforms = {
    {HapticTypes::Selection, {{kDurationLight}, {kAmplitudeLight}}},
    {HapticTypes::Success,
     {{0, kDurationLight, kDurationLight, kDurationHeavy}, {0, kAmplitudeLight, 0, kAmplitudeHeavy}}},
    {HapticTypes::Warning,
     {{0, kDurationHeavy, kDurationLight, kDurationMedium}, {0, kAmplitudeHeavy, 0, kAmplitudeMedium}}},
    {HapticTypes::Failure,
     {{0, kDurationMedium, kDurationLight, kDurationMedium, kDurationLight, kDurationHeavy, kDurationLight,
       kDurationLight},
      {0, kAmplitudeMedium, 0, kAmplitudeMedium, 0, kAmplitudeHeavy, 0, kAmplitudeLight}}},
    {HapticTypes::Light, {{0, kDurationLight}, {0, kAmplitudeLight}}},
    {HapticTypes::Medium, {{0, kDurationMedium}, {0, kAmplitudeMedium}}},
    {HapticTypes::Heavy, {{0, kDurationHeavy}, {0, kAmplitudeHeavy}}},
};

// Reads at most three characters after the first dash: "API-33" gives 33. Init catches the
// exception and leaves the device unavailable.
int ApiLevelOf(const std::string& system) {
    const size_t dash = system.find('-');
    const auto level = dash == system.npos ? std::nullopt : ParseNumber<int>(system.substr(dash + 1, 3));
    if (!level) throw std::runtime_error("no API level in " + system);
    return *level;
}

}  // namespace

// exchange returns the old flag: the first Init gives true and a second one false, until Release
// clears it.
bool HapticsBase::Init() { return !std::exchange(init_, true); }
bool HapticsBase::Release() { return std::exchange(init_, false); }
void HapticsBase::Vibrate(int64_t) { Vibrator::Current().Buzz(); }

bool HapticsAndroid::Init() {
    // init_ is set even when connecting fails, so another attempt needs Release first.
    if (!HapticsBase::Init()) return true;
    try {
        Vibrator& vibrator = Vibrator::Current();
        sdkVersion_ = ApiLevelOf(vibrator.OperatingSystem());
        vibrator.Connect();
        vibrator_ = &vibrator;
    } catch (const std::exception& error) {
        Logging::Write(LogLevel::Warning, fmt::format("cannot init haptics:{}", error.what()));
    }
    Avaiable = IsHapticsSupported = vibrator_ != nullptr;
    return true;
}

bool HapticsAndroid::Release() {
    HapticsBase::Release();
    Avaiable = false;
    vibrator_ = nullptr;
    sdkVersion_ = -1;
    return true;
}

void HapticsAndroid::Vibrate(int64_t milliseconds) {
    if (vibrator_) vibrator_->Vibrate(milliseconds);
}

void HapticsAndroid::Haptics(HapticTypes type) {
    if (type == HapticTypes::None) return;
    const auto found = kWaveforms.find(type);
    // All types but None have a table entry; this serves one added to the enumeration without a
    // pattern.
    if (found == kWaveforms.end()) return Vibrate(kDurationWithoutPattern);
    AndroidVibrate(found->second.timings, found->second.strengths, kPlayOnce);
}

void HapticsAndroid::AndroidVibrate(const std::vector<int64_t>& pattern, const std::vector<int>& amplitude,
                                    int repeat) {
    if (!vibrator_) return;
    // Android takes strengths from API level 26 on; below it only the timings are passed.
    if (sdkVersion_ >= kFirstLevelWithWaveforms) return vibrator_->PlayWaveform(pattern, amplitude, repeat);
    vibrator_->PlayPattern(pattern, repeat);
}

}  // namespace brisko
