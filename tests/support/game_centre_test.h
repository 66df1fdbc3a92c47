// The game centre as it stands after start-up: a window, a player who is logged in, tables and catalogue.
#pragma once

#include "analytics/events/tn_bi.h"
#include "analytics/wiring.h"
#include "gamecentre/catalogue/game_center_module.h"
#include "gamecentre/tables/remote_config_manager.h"
#include "gamecentre/wallet/wallet_module.h"
#include "gamecentre/wiring.h"
#include "tests/support/session_test.h"
#include "tests/support/ui_test.h"

namespace brisko {

// The constructor starts nothing, so that a test can set the server up first.
class GameCentreTest : public UiTest, public SessionTest {
protected:
    // The feature modules are left for the test to start.
    void StartGameCentre() {
        StartSession();
        PlugAnalyticsPorts();
        PlugGameCentrePorts();
        GameCenterModule::Instance().RequestGameList();
        RemoteConfigManager::Instance().Init();
        ASSERT_TRUE(LogIn());
        WalletModule::Instance().InitData();
        RunUntilIdle();
    }

    // The payloads of the product's analytics events so far that hold `text`, as JSON texts.
    std::vector<std::string> Reported(std::string_view text) {
        for (int batch = 0; batch < 2; ++batch) {
            Advance(9, 0.5);
            RunUntilIdle();
        }
        std::vector<std::string> payloads;
        for (const Json& event : server.Events()) {
            const std::string payload = JsonText(event["Payload"]);
            if (payload.find(text) != payload.npos) payloads.push_back(payload);
        }
        return payloads;
    }
};

}  // namespace brisko
