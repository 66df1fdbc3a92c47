// Notifications that the app schedules for itself. On a desktop they last only while the app runs.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/base/lifetime.h"

namespace brisko {

struct LocalNotification {
    int32_t id = 0;
    int64_t delayMs = 0;
    std::string title;
    std::string message;
    // Of the small icon: red, green, blue, alpha.
    std::array<uint8_t, 4> colour{};
    bool sound = true;
    bool vibrate = true;
    bool lights = true;
    std::string largeIcon;
    // Empty for the default sound.
    std::string soundName;
    std::string channel = "default";
    std::vector<std::string> actions;
};

// Where notifications appear. Unless another is plugged into its Port, it is the desktop's notification
// service; without one they are not shown.
class INotificationTray {
public:
    virtual ~INotificationTray() = default;
    virtual void Show(const LocalNotification& notification) = 0;
    virtual void Clear() = 0;
};

class LocalNotifications : private Lifetime {
public:
    static LocalNotifications& Instance();
    LocalNotifications();

    // Replaces a waiting notification with the same id.
    void Schedule(LocalNotification notification);
    void ClearShown();
    // Also forgets those that are waiting.
    void ClearAll();

private:
    void ShowDue();

    struct Waiting {
        double due;
        LocalNotification notification;
    };
    std::map<int32_t, Waiting> waiting_;
};

}  // namespace brisko
