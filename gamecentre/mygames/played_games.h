// The games that the player has launched.
#pragma once

#include <vector>

#include "gamehost/catalogue/game_version_info.h"

namespace brisko {

// In the order of their first launches. A game that the catalogue no longer holds is left out.
std::vector<GameVersionInfo> PlayedGames();

}  // namespace brisko
