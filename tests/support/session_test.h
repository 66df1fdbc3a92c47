// A player's session against the local server.
#pragma once

#include <optional>

#include "framework/events/event_manager.h"
#include "framework/events/sdk_events.h"
#include "session/account/account_manager.h"
#include "session/api/api_manager.h"
#include "session/storage/storage_manager.h"
#include "session/wiring.h"
#include "tests/support/server_test.h"

namespace brisko {

// Nothing is started by the constructor, so that a test can still change the settings.
class SessionTest : public virtual ServerTest {
protected:
    // What the app does at its start, short of logging in. Call it again after a restart.
    void StartSession() {
        if (Storage().Inited()) return;
        PlugSessionPorts();
        Storage().Init();
        Account().Init();
        EventManager::Instance().Subscribe<ProfileConflictEvent>([](const ProfileConflictEvent& conflict) {
            if (Storage().InConflict()) Storage().ResolveProfileConfict(*conflict.ServerProfile, true);
        });
    }

    // Starts the session and logs in. When it returns, no request is left in flight.
    [[nodiscard]] bool LogIn() {
        StartSession();
        return Await([](auto done) { Account().Login(done); });
    }

    // Starts an operation with a callback, and gives what that callback hears once all requests have ended.
    [[nodiscard]] bool Await(const std::function<void(std::function<void(bool)>)>& start) {
        const auto result = std::make_shared<std::optional<bool>>();
        start([result](bool succeeded) {
            EXPECT_FALSE(result->has_value()) << "the callback ran twice";
            *result = succeeded;
        });
        EXPECT_TRUE(RunUntil([&] { return result->has_value(); })) << "the callback never ran";
        RunUntilIdle();
        return result->value_or(false);
    }

    // Until every request has had its callback, including those that the callbacks send.
    void RunUntilIdle() {
        EXPECT_TRUE(RunUntil([] { return Api().PendingCount() == 0; }));
    }

    // Sends the save now and waits for the outcome.
    void Upload() {
        Storage().UploadProfile();
        RunUntilIdle();
    }

    static APIManager& Api() { return APIManager::Instance(); }
    static AccountManager& Account() { return AccountManager::Instance(); }
    static StorageManager& Storage() { return StorageManager::Instance(); }

    template <class T>
    static T& Block() {
        return Storage().GetStorage<T>();
    }
};

}  // namespace brisko
