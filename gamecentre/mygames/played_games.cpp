/*
 * Joins the game ids in the local data with the catalogue and returns copies, so a caller may
 * filter its list freely.
 */
#include "gamecentre/mygames/played_games.h"

#include "framework/data/game_data.h"
#include "gamehost/catalogue/version_manager.h"

namespace brisko {

std::vector<GameVersionInfo> PlayedGames() {
    std::vector<GameVersionInfo> games;
    for (const uint64_t id : GameData::Instance().LocalData().myGameList) {
        if (const auto* game = VersionManager::Instance().GameVersions().FindById(id)) games.push_back(*game);
    }
    return games;
}

}  // namespace brisko
