/*
 * Answers questions about the device, the system and the network, and passes calls on to the host
 * activity. What the machine reports is gathered in one go, on the first call that needs any of
 * it, and kept in an engine slot. Screen size, network state and time are asked for afresh on each
 * call. A port that is absent yields a fallback such as Unknown or an empty string.
 */
#include "framework/device/device_helper.h"

#include "framework/core/debug_util.h"
#include "framework/ports.h"
#include "platform/base/text.h"
#include "platform/engine/application.h"
#include "platform/engine/port.h"
#include "platform/engine/time.h"
#include "platform/system/local_time.h"
#include "platform/system/machine.h"
#include "platform/system/system_language.h"
#include "platform/text/regex.h"
#include "platform/ui/screen.h"

namespace brisko::DeviceHelper {
namespace {

constexpr std::string_view kProductName = "Brisko";

struct Facts {
    std::string osName = machine::OperatingSystem();
    // Members initialise in the order of declaration, so osName must stay above this line.
    OSVersion osVersion = ParseOSVersion(osName);
    machine::Display display = machine::PrimaryDisplay();
    SystemLanguage language = LanguageOfTag(machine::LanguageTag());
    int memoryMegabytes = machine::MemoryMegabytes();
    std::string model = machine::Model();
    std::string processor = machine::Processor();
    // Read once, since a machine without an id of its own would give another each time.
    std::string uniqueId = machine::UniqueDeviceId();
};

Facts& TheFacts() { return Engine::Current().Slot<Facts>(); }

}  // namespace

std::string GetOSName() { return TheFacts().osName; }
// The reference leads into the kept facts, so a change made through it is seen by later callers.
OSVersion& OSVersionNumbers() { return TheFacts().osVersion; }
std::string GetAppVersion() { return Application::Version(); }
int64_t GetTotalMemory() { return TheFacts().memoryMegabytes; }
std::string GetDeviceModel() { return TheFacts().model; }
std::string GetCPU() { return TheFacts().processor; }
std::string GetLanguage() { return std::string(NameOf(TheFacts().language)); }

std::string GetResolution() {
    const auto [width, height, refreshRate] = TheFacts().display;
    return fmt::format("{} x {} @ {}Hz", width, height, refreshRate);
}

OSVersion ParseOSVersion(std::string_view description) {
    // "Android OS 13 / API-33" captures "33" and gives 33 and 0. "Windows 10.0.19045" skips to the
    // first digit, captures "10.0.19045" and gives 10 and 0.
    const Regex pattern(description.starts_with("Android") ? R"((?i)API-([\d|.]*))" : R"([^\d]*([\d|.]*))");
    const auto matches = pattern.Matches(description);
    if (matches.empty()) return {};
    std::vector<std::string> pieces = Split(matches.front().groups[1], '.');
    // Doubled or trailing dots leave empty pieces, which are dropped. The resize then guarantees
    // two pieces for the indexing below, and a piece that does not parse counts as 0.
    std::erase(pieces, "");
    pieces.resize(2);
    return {ParseNumber<int>(pieces[0]).value_or(0), ParseNumber<int>(pieces[1]).value_or(0)};
}

std::string GetDeviceId() {
    // Before the storage is ready the machine's id is returned without being stored. Afterwards it
    // is written only where no id is stored yet.
    ICommonStorage* storage = ICommonStorage::IfReady();
    if (!storage) return TheFacts().uniqueId;
    if (storage->DeviceId().empty()) storage->SetDeviceId(TheFacts().uniqueId);
    return storage->DeviceId();
}

std::string GetDeviceType() {
    const auto* device = Port<INativeDevice>::Get();
    return device ? device->DeviceType() : std::string();
}

std::string GetUserAgent() {
    return fmt::format("{}/{}/{}", kProductName, GetPlatformString(), GetAppVersion());
}

std::string GetTimezone() { return StandardTimeZoneName().value_or("UNKNOWN"); }

NetworkStatus GetNetworkStatus() {
    const auto* network = Port<INetworkState>::Get();
    // The port's numbers lie one below those of NetworkStatus, so they are mapped and not cast: 0
    // becomes NoNetwork, which is 1. The -1 for an absent port ends in the default case.
    switch (network ? network->Reachability() : -1) {
        case 0:
            return NetworkStatus::NoNetwork;
        case 1:
            return NetworkStatus::Cellular;
        case 2:
            return NetworkStatus::Wifi;
        default:
            return NetworkStatus::Unknown;
    }
}

std::string ToString(NetworkStatus status) {
    // Indexed by the enum's value, so the names must keep the order of NetworkStatus.
    constexpr const char* kNames[] = {"Unknown", "NoNetwork", "Cellular", "Wifi"};
    return kNames[static_cast<int>(status)];
}

uint64_t CurrentTimeMillis() { return static_cast<uint64_t>(Time::UnixMs()); }

float GetScreenWHRate() {
    // The height counts as at least 1, so a screen of height 0 causes no division by zero.
    return static_cast<float>(Screen::Width()) / static_cast<float>(std::max(Screen::Height(), 1));
}

// True up to a width of 1.5 times the height: 1024 x 768 gives 1.33 and passes, 1920 x 1080 gives
// 1.78 and does not.
bool IsWideScreenDevice() { return GetScreenWHRate() <= 1.5f; }

void CallActivityFunction(const std::string& methodName, const std::vector<std::string>& args) {
    // Both the lookup and the call sit inside the try, so a std::exception from either is logged
    // and the caller carries on.
    try {
        if (auto* activity = Port<IHostActivity>::Get()) activity->Call(methodName, args);
    } catch (const std::exception& error) {
        DebugUtil::LogError(error);
    }
}

void CancelNotification(int id) { CallActivityFunction("CancelNotification", {std::to_string(id)}); }

void ScheduleLocalNotification(int id, const std::string& title, const std::string& message, int seconds,
                               bool /*sound*/) {
    CallActivityFunction("ScheduleLocalNotification",
                         {std::to_string(id), title, message, std::to_string(seconds)});
}

}  // namespace brisko::DeviceHelper
