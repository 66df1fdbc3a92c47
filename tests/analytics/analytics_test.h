// The session and analytics, wired as in the app, against a local server.
#pragma once

#include "analytics/common_storage.h"
#include "analytics/events/bi_manager.h"
#include "analytics/ports.h"
#include "analytics/wiring.h"
#include "platform/engine/port.h"
#include "platform/storage/preferences.h"
#include "session/account/account_manager.h"
#include "session/api/api_manager.h"
#include "session/wiring.h"
#include "tests/support/server_test.h"

namespace brisko {

// Stands in the place of both outside trackers and notes what reaches them.
struct TrackerLog final : IFirebaseTracker, IAttributionTracker {
    explicit TrackerLog(std::vector<std::string>& lines) : lines(lines) {}

    // The number is left out of the line, as is the first argument of LogException, so no
    // expectation on the log can cover them.
    void TrackEvent(const std::string& name, int64_t, const std::string& info) override {
        lines.push_back("track " + name + ' ' + info);
    }
    void LogEvent(const std::string& name) override { lines.push_back("log " + name); }
    void LogException(const std::string&, const std::string& message) override {
        lines.push_back("crash " + message);
    }
    void TrackEventWithToken(const std::string& token) override { lines.push_back("token " + token); }
    void SetPartnerParameter(const std::string& key, const std::string& value) override {
        lines.push_back("partner " + key + '=' + value);
    }

    // Belongs to the fixture. Both trackers append to the same vector, which keeps the order of
    // calls across them.
    std::vector<std::string>& lines;
};

class AnalyticsTest : public ServerTest {
protected:
    using Sdk = pb::BiEventCommon;

    static BIManager& Bi() { return BIManager::Instance(); }
    static StorageCommon& Common() { return StorageManager::Instance().GetStorage<StorageCommon>(); }

    // The trackers come after PlugAnalyticsPorts, so the log has the last word on these two ports.
    // Storage stays down, which lets a test queue events before any header can be filled.
    void BootWithoutStorage() {
        PlugSessionPorts();
        PlugAnalyticsPorts();
        Port<IFirebaseTracker>::Plug<TrackerLog>(tracked);
        Port<IAttributionTracker>::Plug<TrackerLog>(tracked);
    }

    void Boot() {
        BootWithoutStorage();
        StorageManager::Instance().Init();
        engine->LoadScene([] {});
    }

    // Stands for a quit and a new start. A test that wants a kill calls StartEngine and then Boot
    // instead.
    void Reboot() {
        Restart();
        Boot();
    }

    // Runs until every request has had its callback.
    void Settle() {
        // A fatal failure in here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(RunUntil([] { return APIManager::Instance().PendingCount() == 0; }));
    }

    void LogIn() {
        AccountManager::Instance().Login({});
        Settle();
        ASSERT_TRUE(AccountManager::Instance().HasLogin());
    }

    // The SDK events of one kind that are waiting, oldest first.
    static std::vector<Sdk> Queued(Sdk::PayloadCase kind) {
        std::vector<Sdk> events;
        for (const auto& event : Bi().Queue().Waiting()) {
            // Product events and the tests' own kinds wait in the same queue, and their payloads
            // are no BiEventCommon, so they must be passed over before decoding.
            if (event->payload_type() != "BiEventCommon") continue;
            Sdk payload = Decode<Sdk>(event->payload()).value();
            if (payload.payload_case() == kind) events.push_back(std::move(payload));
        }
        return events;
    }

    // Nothing in the fixture clears this, so after a Reboot it still holds the lines of the
    // earlier run.
    std::vector<std::string> tracked;
};

}  // namespace brisko
