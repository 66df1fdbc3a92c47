// How the session tells others what happened. An error in a listener is logged and goes no further, so
// it can never cost a login or a save its next step.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "framework/events/event_manager.h"
#include "platform/base/log.h"
#include "platform/engine/port.h"
#include "proto/bi.pb.h"
#include "protocol/messages.h"
#include "session/ports.h"

namespace brisko {

using CommonEvent = pb::BiEventCommon;

// Calls the port, if it is plugged.
template <class Interface>
void TellPort(std::invocable<Interface&> auto tell) {
    if (auto* port = Port<Interface>::Get()) Contain([&] { tell(*port); });
}

inline void ReportEvent(CommonEvent::CommonGameEventType type, const std::vector<std::string>& texts = {}) {
    TellPort<ISessionAnalytics>([&](auto& analytics) { analytics.SendCommonGameEvent(type, texts); });
}

inline void ReportException(const std::exception& error, std::string_view protocol) {
    TellPort<ISessionAnalytics>([&](auto& analytics) { analytics.SendException(error, protocol); });
}

inline void ReportError(const std::string& type, const std::string& message) {
    TellPort<ISessionAnalytics>([&](auto& analytics) { analytics.SendErrorEvent(type, message); });
}

// False when a listener threw.
template <class Event>
bool RaiseEvent(const auto&... data) {
    return Contain([&] {
        Event event = EventManager::Instance().Trigger<Event>();
        if constexpr (sizeof...(data) > 0) event.Data(data...);
        event.Trigger();
    });
}

inline void Answer(const std::function<void(bool)>& callback, bool result) {
    if (callback) callback(result);
}

}  // namespace brisko
