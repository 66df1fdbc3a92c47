// The game centre with the hub on screen.
#pragma once

#include "framework/data/game_data.h"
#include "gamecentre/hub/game_center_page_context.h"
#include "gamehost/catalogue/version_manager.h"
#include "tests/support/game_centre_test.h"

namespace brisko {

class HubTest : public GameCentreTest {
protected:
    void OpenHub(std::string jumpPath = {}) {
        Ui().ShowPage(std::make_shared<GameCenterPageContext>(std::move(jumpPath)));
    }

    // As after a game: another context on the same view.
    void ReopenHub(std::string jumpPath = {}) {
        Ui().BackPage();
        OpenHub(std::move(jumpPath));
    }

    void ClickTab(const std::string& name) { Click(InPage("Root/BottomGroup/" + name + "Button")); }

    static GameVersionInfo GameOf(std::string_view scheme) {
        return *VersionManager::Instance().GameVersions().FindByScheme(scheme);
    }

    static void MarkPlayed(uint64_t id, int times = 1) {
        UserLocalDataItem& player = GameData::Instance().LocalData();
        player.myGameList.push_back(id);
        while (times-- > 0) player.OnEnterGame(id);
    }
};

}  // namespace brisko
