// The page of every game that the player has launched, in the order of their first launches.
#pragma once

#include <vector>

#include "framework/ui/contexts/base_page_context.h"
#include "gamehost/catalogue/game_version_info.h"

namespace brisko {

class MyGamesPageContext : public BasePageContext {
public:
    MyGamesPageContext();

private:
    bool SetupView() override;
    void BindViewCallbacks() override;
    void OnMyGameListChange(const Node& cell, int index) const;

    std::vector<GameVersionInfo> games_;
};

}  // namespace brisko
