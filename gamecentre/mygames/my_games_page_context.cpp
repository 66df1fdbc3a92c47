/*
 * Copies the played games when the view is set up and lets the grid scroller ask for cells by
 * index. The scroller is told the count at that moment, so games_ has to keep its size afterwards.
 */
#include "gamecentre/mygames/my_games_page_context.h"

#include "framework/widgets/grid_scroller.h"
#include "gamecentre/mygames/game_cell_controllers.h"
#include "gamecentre/mygames/played_games.h"

namespace brisko {

MyGamesPageContext::MyGamesPageContext()
    : BasePageContext({"MyGamesPageContext", "UI/Menus/Pages/UIMyGame/UIMyGame", ViewCacheType::DontCache}) {}

bool MyGamesPageContext::SetupView() {
    games_ = PlayedGames();
    view.Find("Empty").SetActive(games_.empty());
    view.Find("Scroll View")
        .GetOrAddComponent<GridScroller>()
        .Init(Guard([this](const Node& cell, int index) { OnMyGameListChange(cell, index); }),
              static_cast<int>(games_.size()));
    return false;
}

void MyGamesPageContext::BindViewCallbacks() {
    BindViewCallback(view.Find("TopGroup/BackButton"), [this] { BackPage(); });
}

void MyGamesPageContext::OnMyGameListChange(const Node& cell, int index) const {
    // A reused cell keeps its controller and only gets a new game.
    cell.GetOrAddComponent<MyGameCellController>().InitView(games_.at(index));
}

}  // namespace brisko
