// Firebase where there is none: it starts, and remembers what it is told.
#pragma once

#include "platform/services/firebase_sdk.h"
#include "platform/services/stand_in.h"

namespace brisko {

// Imitates Firebase inside the process: the app's calls are recorded, and the Send methods play
// the service's part by raising the signals that the app listens to. Signals and the dependency
// answer go through Later, so they arrive in the next frame and not inside the call that caused
// them.
class FirebaseStandIn final : public FirebaseSdk, public StandIn {
public:
    std::string dependencyStatus = kAvailable;

    void SendToken(std::string token) {
        Later([=, this] { tokenReceived(token); });
    }
    void SendMessage(Json message) {
        Later([=, this] { messageReceived(message); });
    }
    void SendDynamicLink(std::string url) {
        Later([=, this] { dynamicLinkReceived(url); });
    }

    void CheckDependencies(std::function<void(const std::string&)> onDone) override {
        Record("CheckDependencies");
        // The status is copied now, so changing `dependencyStatus` before the next frame does not
        // alter this answer.
        Answer(std::move(onDone), dependencyStatus);
    }
    void OpenDefaultApp() override { Record("OpenDefaultApp"); }
    void LogEvent(const std::string& name, const Json& parameters) override {
        Record("LogEvent", name, parameters);
    }
    void SetAnalyticsUserId(const std::string& id) override { Record("SetAnalyticsUserId", id); }
    void SetCrashUserId(const std::string& id) override { Record("SetCrashUserId", id); }
    void RecordException(const std::string& type, const std::string& message) override {
        Record("RecordException", type, message);
    }
};

}  // namespace brisko
