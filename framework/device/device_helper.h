// What the client knows, and tells the backend, about the device that it runs on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brisko::DeviceHelper {

enum class NetworkStatus { Unknown = 0, NoNetwork = 1, Cellular = 2, Wifi = 3 };

struct OSVersion {
    int main = 0;
    int secondary = 0;

    bool operator==(const OSVersion&) const = default;
};

// Read once, on first use.
std::string GetOSName();
inline std::string GetOSVersion() { return GetOSName(); }
OSVersion& OSVersionNumbers();
std::string GetAppVersion();
int64_t GetTotalMemory();  // megabytes
std::string GetDeviceModel();
std::string GetCPU();
std::string GetResolution();  // "1920 x 1080 @ 60Hz"
std::string GetLanguage();    // "English"
inline std::string GetRegion() { return GetLanguage(); }
inline std::string GetCountry() { return GetLanguage(); }

// The API level of an Android description, the first dotted number of any other.
OSVersion ParseOSVersion(std::string_view description);

// The backend knows one kind of client, so these are the same on every device.
constexpr int GetPlatform() { return 3; }  // pb::PLATFORM_GOOGLE
inline std::string GetPlatformString() { return "Google"; }
constexpr bool IsNative() { return true; }
constexpr bool IsIOSOrAndroid() { return true; }
constexpr bool IsFullScreenIOS() { return false; }
constexpr bool IsFullScreenIOS_Portrait() { return false; }
inline std::string GetSchemeParams() { return {}; }
inline std::string GetLocalIp() { return "0.0.0.0"; }

// The id that the backend knows this install by. Once stored, it wins over the machine's.
std::string GetDeviceId();
std::string GetDeviceType();
std::string GetUserAgent();
std::string GetTimezone();
NetworkStatus GetNetworkStatus();
std::string ToString(NetworkStatus status);
uint64_t CurrentTimeMillis();

float GetScreenWHRate();
bool IsWideScreenDevice();

// Calls into the host activity. They do nothing where there is none, and never throw.
void CallActivityFunction(const std::string& methodName, const std::vector<std::string>& args);
void CancelNotification(int id);
void ScheduleLocalNotification(int id, const std::string& title, const std::string& message, int seconds,
                               bool sound);

}  // namespace brisko::DeviceHelper
