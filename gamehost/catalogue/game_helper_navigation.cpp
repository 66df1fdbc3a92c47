/*
 * Launching goes back to the loading page before GameLauncher gets the entry; leaving runs the
 * bridge's own command with an empty message, so its exit notice names no game.
 */
#include "framework/ui/ui_manager.h"
#include "gamehost/bridge/corvane_bridge.h"
#include "gamehost/catalogue/game_helper.h"
#include "gamehost/launch/game_entry_page_context.h"
#include "gamehost/launch/game_launcher.h"

namespace brisko::GameHelper {

void LaunchH5Game(GameVersionInfo game, bool reusable) {
    UIManager::Instance().BackPageTo(GameEntryPageContext::kName);
    GameLauncher::Instance().PreLaunchH5Game(std::move(game), "", false, reusable);
}

void BackToGameCenter(bool) { CorvaneBridge::backToGameCenter({}); }

}  // namespace brisko::GameHelper
