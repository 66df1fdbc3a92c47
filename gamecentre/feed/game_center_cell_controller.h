// Wide cells that show a game by its banner picture. No page uses them at present.
#pragma once

#include "gamecentre/feed/game_cell.h"

namespace brisko {

// Goes on a button with the children "Banner", "Name", "Rating" and "Players".
class GameCenterCellController : public GameCell {
public:
    void Init(const GameVersionInfo& game, PlayAction play);

private:
    void OnCreate() override { PlayOnClick(GetNode()); }
};

class RecentlyPlayedCellController : public GameCenterCellController {
public:
    // A tap launches the game.
    void Init(const GameVersionInfo& game);
};

}  // namespace brisko
