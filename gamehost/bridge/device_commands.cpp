// The bridge's commands for the device: outside pages, notifications and vibration. None has a reply.
#include <fmt/format.h>

#include "framework/haptics/haptics_manager.h"
#include "gamehost/bridge/corvane_bridge.h"
#include "platform/services/local_notifications.h"
#include "platform/system/desktop.h"
#include "platform/text/url.h"
#include "session/native/corvane_native_bridge.h"

namespace brisko::CorvaneBridge {

// The page id arrives under "title". The address must parse and be an HTTP one before either way
// of opening it is tried, so a "market:" link goes nowhere from here.
void likeUS(const BridgeMessage& message) {
    const auto address = message.Arg("url"), pageId = message.Arg("title");
    const auto url = Url::Parse(address.value_or(""));
    if (!pageId || !url || !url->IsHttp()) return;
    if (CorvaneNativeBridge::IsFacebookInstalled())
        CorvaneNativeBridge::OpenFacebookAndroid(*address, *pageId);
    else
        OpenUrl(*address);
}

// Here "url" holds the app's store id, not an address. It is encoded so that "a&b" goes in as
// "a%26b" and stays one query value.
void rateUS(const BridgeMessage& message) {
    if (const auto storeId = message.Arg("url")) OpenUrl(fmt::format(STR_MARKET, PercentEncode(*storeId)));
}

void clearNotifications(const BridgeMessage&) { LocalNotifications::Instance().ClearAll(); }

// All four arguments must be present, but a number that does not parse is not refused:
// "delayMs=soon" is scheduled with a delay of 0.
void sendNotification(const BridgeMessage& message) {
    const auto id = message.Arg("id"), delay = message.Arg("delayMs"), title = message.Arg("title"),
               text = message.Arg("message");
    if (!id || !delay || !title || !text) return;
    LocalNotifications::Instance().Schedule({.id = ParseNumber<int32_t>(*id).value_or(0),
                                             .delayMs = ParseNumber<int64_t>(*delay).value_or(0),
                                             .title = *title,
                                             .message = *text,
                                             .colour = COLOR_NOTIFICATION});
}

// Vibration is switched by starting and releasing the manager itself; no separate flag is kept
// here.
void enableVibrate(const BridgeMessage&) { HapticsManager::Init(); }

void disableVibrate(const BridgeMessage&) { HapticsManager::Release(); }

void vibrate(const BridgeMessage& message) {
    const auto duration = ParseNumber<int64_t>(message.Arg("duration").value_or(""));
    // An empty optional compares less than any number, so a missing or unreadable duration stops
    // here along with zero and negative ones, and the dereference has a value.
    if (duration > 0) HapticsManager::Vibrate(*duration);
}

}  // namespace brisko::CorvaneBridge
