/*
 * Holds scheduled notifications in memory and, as each frame starts, passes those that have come
 * due to a tray. The tray is whatever is plugged into the Port, or else one that talks to the
 * desktop's notification service over D-Bus. Calls to that service do not wait: its reply brings
 * the id by which Clear can later take the notification away.
 */
#include "platform/services/local_notifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include "platform/engine/port.h"
#include "platform/engine/time.h"
#include "platform/qt/convert.h"

namespace brisko {
namespace {

class DesktopTray : public INotificationTray {
public:
    // A connection of its own reads the bus address now, where the shared one would keep the first it saw.
    DesktopTray()
        : bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                             QStringLiteral("notifications-%1").arg(quintptr(this)))) {}
    DesktopTray(const DesktopTray&) = delete;
    ~DesktopTray() override { QDBusConnection::disconnectFromBus(bus_.name()); }

    void Show(const LocalNotification& notification) override {
        constexpr int kDefaultTimeOut = -1;
        // The service reads the body as markup, and the text comes from a game.
        auto* call = new QDBusPendingCallWatcher(
            Call("Notify",
                 {QCoreApplication::applicationName(), 0U, ToQt(notification.largeIcon),
                  ToQt(notification.title), ToQt(notification.message).toHtmlEscaped(), QStringList(),
                  QVariantMap{{"suppress-sound", !notification.sound}}, kDefaultTimeOut}),
            &calls_);
        // `clears` is the count at the time of sending. Sent at 0 and followed by Clear, the reply
        // finds 0 against 1, so the notification is closed and its id is not kept.
        const auto reached = [this, call, clears = clears_] {
            const QDBusPendingReply<uint> reply = *call;
            call->deleteLater();
            if (!reply.isValid()) return;
            // One that was cleared on its way is taken away as soon as it shows.
            if (clears == clears_)
                shown_.push_back(reply.value());
            else
                Call("CloseNotification", {reply.value()});
        };
        // With `calls_` as the context, the connection ends when the tray is destroyed, so a late
        // reply can't reach a dead `this`.
        QObject::connect(call, &QDBusPendingCallWatcher::finished, &calls_, reached);
    }

    void Clear() override {
        ++clears_;
        // The list is emptied as it is read, so a second Clear does not close the same ids again.
        for (const uint id : std::exchange(shown_, {})) Call("CloseNotification", {id});
    }

private:
    QDBusPendingCall Call(const char* method, const QVariantList& arguments) {
        constexpr const char* kService = "org.freedesktop.Notifications";
        auto message =
            QDBusMessage::createMethodCall(kService, "/org/freedesktop/Notifications", kService, method);
        message.setArguments(arguments);
        return bus_.asyncCall(message);
    }

    QDBusConnection bus_;
    QObject calls_;
    // The service's ids of those that it shows.
    std::vector<uint> shown_;
    int clears_ = 0;
};

INotificationTray& Tray() {
    // The desktop tray is made at the first use, and only if nothing was plugged in before.
    auto* plugged = Port<INotificationTray>::Get();
    return plugged ? *plugged : Port<INotificationTray>::Plug<DesktopTray>();
}

}  // namespace

LocalNotifications& LocalNotifications::Instance() { return Engine::Current().Slot<LocalNotifications>(); }

LocalNotifications::LocalNotifications() {
    Engine::Current().frameStarted.Add(Guard([this] { ShowDue(); }));
}

void LocalNotifications::Schedule(LocalNotification notification) {
    // Read before the move below, which empties the notification's strings into the map.
    const int32_t id = notification.id;
    // In seconds: a delay of 1500 ms scheduled at 10.0 is due at 11.5. A delay of zero is shown at
    // the next frame start.
    const double due = Time::SinceStart() + static_cast<double>(notification.delayMs) / 1000;
    waiting_[id] = {due, std::move(notification)};
}

void LocalNotifications::ClearShown() { Tray().Clear(); }

void LocalNotifications::ClearAll() {
    waiting_.clear();
    ClearShown();
}

void LocalNotifications::ShowDue() {
    // The map is ordered by id, so two that come due in one frame are shown by id and not by due
    // time. A tray's Show must not call ClearAll, since the map is being walked here.
    std::erase_if(waiting_, [](const auto& entry) {
        const bool isDue = entry.second.due <= Time::SinceStart();
        if (isDue) Tray().Show(entry.second.notification);
        return isDue;
    });
}

}  // namespace brisko
