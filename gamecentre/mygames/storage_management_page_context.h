// The page that lists the played games whose files are on the device, and deletes those files.
#pragma once

#include <vector>

#include "framework/ui/contexts/base_page_context.h"
#include "gamehost/catalogue/game_version_info.h"

namespace brisko {

class StorageManagementPageContext : public BasePageContext {
public:
    StorageManagementPageContext();

private:
    bool SetupView() override;
    void BindViewCallbacks() override;
    void FilterDownloadGame();
    void ShowList();
    void OnDownloadedGameListChange(const Node& cell, int index);
    void DeleteGameAsset(const GameVersionInfo& game);

    std::vector<GameVersionInfo> downloadedGameList_;
};

}  // namespace brisko
