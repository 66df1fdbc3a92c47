// The home feed: the player's own games in a row, then the banner and a card for every game of the catalogue.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "gamecentre/feed/feed_guides.h"
#include "gamecentre/feed/feed_views.h"
#include "gamehost/catalogue/game_version_info.h"
#include "platform/engine/component.h"

namespace brisko {

class StaggeredGrid;
class UIWaterfallCell;
class WaterfallScrollRect;

// It lives on the hub's cached view, so it outlasts the hub contexts that show it.
class UIWaterfallGroup : public Component {
public:
    // The grid is built by the first call, and the my-games row by each. `page` is the hub's view, where
    // touches put off the guides; `showTask` is the banner's Task page, for the hub that is open now.
    void Show(const Node& page, std::function<void()> showTask);
    void OnClickMoreGames();

    // The card whose preview is current; null when there is none.
    UIWaterfallCell* PlayVideoItem() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnDisable() override { SetPlayVideoItem({}); }

    void InitMoreGames();
    void ListenForTouches(const Node& page);
    void OnGetItemByIndex(const Transform& item, int index);
    void InitMyGames();
    void OnClickVideoGame(const GameVersionInfo& game);

    // Gives the card that plays, or nothing while the grid moves.
    Node CheckVideo();
    Node ChooseCard(bool atEnd) const;
    void SetPlayVideoItem(const Node& card);
    void BeginViewing();
    void CheckVideoOver();

    WaterfallGroupView view_;
    FeedGuides guides_{view_};
    std::function<void()> showTask_;
    // Both are components of the grid's node, and null until the first Show.
    StaggeredGrid* loopListView_ = nullptr;
    WaterfallScrollRect* scrollRect_ = nullptr;
    std::vector<GameVersionInfo> sortedGameList_;

    Node playVideoItem_;
    // Game time; negative outside a viewing period.
    double videoStartTime_ = -1;
    float prevGameListPos_ = 1;
    bool isPressed_ = false;
};

}  // namespace brisko
