/*
 * Lists the played games whose files are unpacked and deletes a game's files on request. SetupView
 * filters the list before it shows it. Each cell is given a callback to DeleteGameAsset, which
 * runs once the player has confirmed. After a successful delete the game leaves
 * downloadedGameList_ and the scroller is set up again with the new count.
 */
#include "gamecentre/mygames/storage_management_page_context.h"

#include "framework/core/debug_util.h"
#include "framework/ui/ui_manager.h"
#include "framework/widgets/grid_scroller.h"
#include "gamecentre/mygames/game_cell_controllers.h"
#include "gamecentre/mygames/played_games.h"
#include "gamehost/catalogue/version_manager.h"
#include "gamehost/launch/zip_wrapper.h"

namespace brisko {

StorageManagementPageContext::StorageManagementPageContext()
    : BasePageContext({"StorageManagementPageContext", "UI/Menus/Pages/UIResourceManager/UIResourceManager",
                       ViewCacheType::DontCache}) {}

bool StorageManagementPageContext::SetupView() {
    FilterDownloadGame();
    ShowList();
    return false;
}

void StorageManagementPageContext::BindViewCallbacks() {
    BindViewCallback(view.Find("TopGroup/BackButton"), [this] { BackPage(); });
}

void StorageManagementPageContext::FilterDownloadGame() {
    downloadedGameList_ = PlayedGames();
    std::erase_if(downloadedGameList_, [](const GameVersionInfo& game) {
        // A game in any state but Unzipped is dropped from the page's list, while the stored list
        // of played games stays untouched.
        return ZipWrapper::GetGameState(game) != ZipState::Unzipped;
    });
}

void StorageManagementPageContext::ShowList() {
    view.Find("Empty").SetActive(downloadedGameList_.empty());
    view.Find("Scroll View")
        .GetOrAddComponent<GridScroller>()
        .Init(Guard([this](const Node& cell, int index) { OnDownloadedGameListChange(cell, index); }),
              static_cast<int>(downloadedGameList_.size()));
}

void StorageManagementPageContext::OnDownloadedGameListChange(const Node& cell, int index) {
    cell.GetOrAddComponent<ResourceManagerCellController>().InitView(
        downloadedGameList_.at(index), Guard([this](const GameVersionInfo& game) { DeleteGameAsset(game); }));
}

void StorageManagementPageContext::DeleteGameAsset(const GameVersionInfo& game) {
    const bool deleted = ZipWrapper::DeleteGameRes(game.zipName);
    // Also after a failure: some files may be gone, so the next launch has to install the game again.
    VersionManager::Instance().RefreshGameVersionData(game.id, VersionManager::kDeletedVersion);
    if (!deleted) {
        // After a failure the game stays in the list on screen.
        DebugUtil::LogError("Could not delete the files of '{0}'", game.scheme);
        return UIManager::Instance().ShowFloatingTips("Could not delete the game's files");
    }
    // The argument must not refer to an element of this list, because erasing moves elements while
    // they are still being compared with it. The cell passes the copy that its dialog holds.
    std::erase(downloadedGameList_, game);
    // The answer may come when the page has no view, and then only the list changes.
    if (HasView()) ShowList();
}

}  // namespace brisko
