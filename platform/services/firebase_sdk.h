// What the app asks of Firebase: analytics, crash reports, cloud messages and dynamic links.
#pragma once

#include <functional>
#include <string>

#include "platform/base/json.h"
#include "platform/base/signal.h"

namespace brisko {

// Callbacks and signals come on the main thread.
class FirebaseSdk {
public:
    static constexpr const char* kAvailable = "Available";

    static FirebaseSdk& Current();
    virtual ~FirebaseSdk() = default;

    // Mends what it can, then tells kAvailable or what is still wrong.
    virtual void CheckDependencies(std::function<void(const std::string& status)> onDone) = 0;
    virtual void OpenDefaultApp() = 0;

    // `parameters` is an object of texts and numbers.
    virtual void LogEvent(const std::string& name, const Json& parameters) = 0;
    virtual void SetAnalyticsUserId(const std::string& id) = 0;
    virtual void SetCrashUserId(const std::string& id) = 0;
    virtual void RecordException(const std::string& type, const std::string& message) = 0;

    Signal<const std::string&> tokenReceived;
    Signal<const Json&> messageReceived;
    Signal<const std::string&> dynamicLinkReceived;
};

}  // namespace brisko
