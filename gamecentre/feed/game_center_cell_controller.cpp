/*
 * Fills a banner cell from a catalogue entry, trying a picture from the resources before one
 * loaded over HTTP.
 */
#include "gamecentre/feed/game_center_cell_controller.h"

#include "framework/images/image_loader.h"
#include "gamehost/catalogue/game_helper.h"
#include "platform/ui/label.h"

namespace brisko {

void GameCenterCellController::Init(const GameVersionInfo& game, PlayAction play) {
    // The tap handler reads these two fields when the click comes, so another Init rebinds the
    // cell without adding a listener.
    gameVersionInfo_ = game;
    playGameAction_ = std::move(play);
    const Node& cell = GetNode();
    const Image banner = cell.Find("Banner");
    if (!GameHelper::SetBannerImageFromResources(banner, game.banner, false)) {
        banner.SetAlpha(1);
        ImageLoader::GetInstance().DisplayFromHttp(banner, game.banner);
    }
    Label(cell.Find("Name")).SetPlainText(game.name);
    Label(cell.Find("Rating")).SetPlainText(game.favorableRate);
    Label(cell.Find("Players")).SetPlainText(game.players);
}

void RecentlyPlayedCellController::Init(const GameVersionInfo& game) {
    // The qualified name is needed because this Init hides the one of the base class.
    GameCenterCellController::Init(game,
                                   [](const GameVersionInfo& tapped) { GameHelper::LaunchH5Game(tapped); });
}

}  // namespace brisko
