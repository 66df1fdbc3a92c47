// Games as a player gets them: from the local server's catalogue, through the launcher and the loading page.
#pragma once

#include "gamecentre/catalogue/game_center_module.h"
#include "gamecentre/wiring.h"
#include "gamehost/catalogue/game_helper.h"
#include "gamehost/launch/game_entry_page_context.h"
#include "tests/support/game_page_test.h"
#include "tests/support/plugins_test.h"

namespace brisko {

// Joins the page fixture with the plugins fixture, so a test can start a game and then talk to it
// through its page.
class BridgeTest : public GamePageTest, public PluginsTest {
protected:
    // The entry page has to be active and shown before the catalogue is fetched.
    void Start() {
        StartPlugins();
        PlugGameCentrePorts();
        StartHost();
        StartFileServer();
        const Node page = canvas.Find("Pages/UIGameEntry");
        page.SetActive(true);
        Ui().ShowPage(std::make_shared<GameEntryPageContext>(page));
        FetchCatalogue();
    }

    void FetchCatalogue() {
        GameCenterModule::Instance().RequestGameList();
        RunUntilIdle();
    }

    // Starts the host only if none is running, so a test may play again. The scheme must be in the
    // fetched catalogue, as the lookup result is dereferenced.
    [[nodiscard]] bool Play(const std::string& scheme) {
        if (!Hybird::H5()) Start();
        return Lands([&] { GameHelper::LaunchH5Game(*FetchedGameList()->FindByScheme(scheme)); });
    }

    [[nodiscard]] bool RunUntilAdsAreReady() {
        return RunUntil(
            [] {
                // The manager is null until the SDK has created it.
                auto* ads = Adaptix::SDK::GetInstance().m_AdsManager;
                return ads && ads->IsRewardReady() && ads->IsInterstitialReady();
            },
            kFrame);
    }
};

}  // namespace brisko
