/*
 * Shows one game in a cell: OnCreate finds the controls and adds the tap listener once, and Init
 * relies on them whenever it binds a game.
 */
#include "gamecentre/feed/game_center_icon_item.h"

#include "framework/images/image_loader.h"
#include "gamehost/catalogue/game_helper.h"

namespace brisko {

void GameCenterIconItem::OnCreate() {
    view_.FindChildren(GetNode());
    PlayOnClick(view_.button);
}

void GameCenterIconItem::Init(const GameVersionInfo& game, PlayAction play) {
    gameVersionInfo_ = game;
    playGameAction_ = std::move(play);
    GameHelper::DisplayIcon(view_.icon, game.icon, {});
    view_.nameText.SetPlainText(game.name);
}

}  // namespace brisko
