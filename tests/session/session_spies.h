// Stand-ins for the layers above the session, which record what they are told.
#pragma once

#include <string>
#include <vector>

#include "framework/events/event_manager.h"
#include "platform/engine/port.h"
#include "session/ports.h"

namespace brisko {

// Each override only records, in the order of the calls, and tests read the fields directly. Plug
// it before the action under test, since earlier calls are not seen.
struct AnalyticsSpy : ISessionAnalytics {
    static AnalyticsSpy& Plug() { return Port<ISessionAnalytics>::Plug<AnalyticsSpy>(); }

    void SendCommonGameEvent(int type, const std::vector<std::string>& texts) override {
        events.push_back(type);
        lastTexts[type] = texts;
    }
    void SendCommonEvent(int, const std::map<std::string, std::string>& extras) override {
        lags.push_back(extras);
    }
    void SendException(const std::exception&, std::string_view protocol) override {
        exceptions.emplace_back(protocol);
    }
    void SendErrorEvent(const std::string& type, const std::string& message) override {
        errors.emplace_back(type, message);
    }

    std::vector<int> events;
    // Holds only the latest texts of a type: sending the same type twice adds two entries to
    // events but leaves one here.
    std::map<int, std::vector<std::string>> lastTexts;
    std::vector<std::map<std::string, std::string>> lags;
    std::vector<std::string> exceptions;
    std::vector<std::pair<std::string, std::string>> errors;
};

// How often the event has been raised since this call.
template <class Event>
const int& CountEvents() {
    // The listener shares ownership of the counter, which keeps the returned reference valid while
    // the subscription exists. Callers must bind it as a reference, because a copy would stay at
    // 0.
    const auto count = std::make_shared<int>();
    EventManager::Instance().Subscribe<Event>([count](const Event&) { ++*count; });
    return *count;
}

// The exception leaves the listener whenever the event is raised, so whoever raises it has to
// cope.
template <class Event>
void ThrowOn() {
    EventManager::Instance().Subscribe<Event>(
        [](const Event&) { throw std::runtime_error("a faulty listener"); });
}

}  // namespace brisko
