// One game of the my-games row.
#pragma once

#include "gamecentre/feed/feed_views.h"
#include "gamecentre/feed/game_cell.h"

namespace brisko {

class GameCenterIconItem : public GameCell {
public:
    void Init(const GameVersionInfo& game, PlayAction play);

private:
    void OnCreate() override;

    UIMyGameCellView view_;
};

}  // namespace brisko
