/*
 * Fires synchronously: packets go to the modules before the listeners, and one merged flag comes
 * back.
 */
#include "framework/events/notify_manager.h"

namespace brisko {

bool NotifyManager::FireNotify(const Notify& notify) {
    bool handled = notify.type == NotifyTypes::NetwrokPacket && HandlePacketForModules(notify.Packet());
    // The |= does not short-circuit, so listeners after the first taker are called too.
    listeners_.ForEach([&](INotifiable& listener) { handled |= listener.HandleNotify(notify); });
    return handled;
}

bool NotifyManager::HandlePacketForModules(NetPacket* packet) {
    bool handled = false;
    modules_.ForEach([&](BaseModule& module) { handled |= module.OnPacket(packet); });
    return handled;
}

}  // namespace brisko
