// Takes the place of the desktop's notification service and keeps what it would show, as "title: message".
#pragma once

#include <string>
#include <vector>

#include "platform/engine/port.h"
#include "platform/services/local_notifications.h"

namespace brisko {

struct NotificationTray : INotificationTray {
    static std::vector<std::string>& Record() {
        return Port<INotificationTray>::Plug<NotificationTray>().shown;
    }

    void Show(const LocalNotification& notification) override {
        shown.push_back(notification.title + ": " + notification.message);
    }
    void Clear() override { shown.clear(); }

    std::vector<std::string> shown;
};

}  // namespace brisko
