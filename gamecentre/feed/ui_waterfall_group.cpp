/*
 * Runs the home feed: the my-games row, the grid with the banner and the game cards, the single
 * playing preview and the guides. Show builds the grid and the touch listener on its first call
 * and refills the row on each call. OnFrame then chooses or pauses the preview, reports finished
 * views and feeds the guides. playVideoItem_ ties the shared player's callbacks to the chosen
 * card, and videoStartTime_ is negative while no view is being timed.
 */
#include "gamecentre/feed/ui_waterfall_group.h"

#include <cmath>

#include "analytics/events/report.h"
#include "framework/data/game_data.h"
#include "framework/ui/ui_manager.h"
#include "framework/widgets/custom_scroll_rect.h"
#include "framework/widgets/grid_scroller.h"
#include "framework/widgets/staggered_grid.h"
#include "gamecentre/feed/game_center_icon_item.h"
#include "gamecentre/feed/ui_banner_cell.h"
#include "gamecentre/feed/ui_waterfall_cell.h"
#include "gamecentre/feed/waterfall_helper.h"
#include "gamecentre/feed/waterfall_scroll_rect.h"
#include "gamecentre/mygames/my_games_page_context.h"
#include "gamecentre/vip/vip_page_context.h"
#include "gamehost/catalogue/game_helper.h"
#include "platform/engine/time.h"

namespace brisko {
namespace {

using Event = pb::BiEventBrisko;

constexpr int kBannerIndex = 0;
constexpr float kBandHeight = 281, kEmptyBandHeight = 81;
// Squared speeds of the grid, above which a preview pauses and a tap is ignored.
constexpr float kRestingSpeed = 0.1f, kTappingSpeed = 0.2f;
// Shares of the scrolling range.
constexpr float kEndZone = 0.05f, kNotableScroll = 0.03f;

void PlayGame(const GameVersionInfo& game) {
    GameHelper::LaunchH5Game(game);
    Report(Event::GAME_EVENT_ENTER_GAME, {game.scheme});
}

// One tap gives two events, this one and the general one from PlayGame.
void OnClickMyGame(const GameVersionInfo& game) {
    Report(Event::GAME_EVENT_MYGAME_ENTER_GAME);
    PlayGame(game);
}

// By priority, and then the games that the feed table lacks.
std::vector<GameVersionInfo> GamesInFeedOrder() {
    auto games = VersionManager::Instance().GameVersions().gameList;
    std::ranges::stable_sort(games, {}, [](const GameVersionInfo& game) {
        const auto* row = WaterfallHelper::FindRow(game.scheme);
        // False sorts before true: priorities 1 and 5 give (false, 1) and (false, 5), and a game
        // without a row gives (true, 0) and comes after both. Equal keys keep the catalogue's
        // order.
        return std::pair(!row, row ? row->priority : 0);
    });
    return games;
}

// The most launched first, without those that have left the catalogue.
std::vector<GameVersionInfo> MyGames() {
    const UserLocalDataItem& player = GameData::Instance().LocalData();
    std::vector<GameVersionInfo> games;
    for (const uint64_t id : player.myGameList) {
        if (const auto* game = VersionManager::Instance().GameVersions().FindById(id)) games.push_back(*game);
    }
    // Launch counts of 3, 7 and 3 become 7, 3, 3, and the two equal ones keep their order in the
    // player's list.
    std::ranges::stable_sort(games, std::greater(),
                             [&](const GameVersionInfo& game) { return player.GetEnterGameTimes(game.id); });
    return games;
}

}  // namespace

void UIWaterfallGroup::OnCreate() {
    view_.FindChildren(GetNode());
    view_.moreButton.OnClick().Add(Guard([this] { OnClickMoreGames(); }));
    view_.mainScrollView.AddComponent<CustomScrollRect>();
    view_.myGamesList.AddComponent<CustomScrollRect>().onHorizontalDragEndCallback.Add(
        [](Vec2) { Report(Event::GAME_EVENT_MYGAME_SLIDE_GAME); });

    VideoPlayer& player = WaterfallHelper::MediaPlayer();
    player.firstFrameReady.Add(Guard([this] { BeginViewing(); }));
    player.failed.Add(Guard([this] {
        // Ends the timing, so that no finished view is reported for a video that broke off.
        videoStartTime_ = -1;
        if (auto* card = PlayVideoItem()) card->OnVideoFailed();
    }));
}

void UIWaterfallGroup::OnEnable() {
    // A press left over from before would count as a touch on every frame and hold the guides
    // back.
    isPressed_ = false;
    guides_.Postpone();
}

void UIWaterfallGroup::Show(const Node& page, std::function<void()> showTask) {
    showTask_ = std::move(showTask);
    // The feed's order is fixed by the first call, whereas the row below follows the latest launch
    // counts.
    if (!loopListView_) {
        InitMoreGames();
        ListenForTouches(page);
    }
    InitMyGames();
}

void UIWaterfallGroup::InitMoreGames() {
    sortedGameList_ = GamesInFeedOrder();
    scrollRect_ = &view_.waterfallScrollView.AddComponent<WaterfallScrollRect>(view_.mainScrollView);
    scrollRect_->onDragEndCallback.Add([](Vec2 delta) {
        if (delta.y > 0) Report(Event::GAME_EVENT_PLAY_DOWN_VIDEO);
    });
    loopListView_ = &view_.waterfallScrollView.AddComponent<StaggeredGrid>();
    // The count has one more than the games because the banner takes index 0.
    loopListView_->Init(
        {.columns = 2, .columnWidth = view_.cardTemplate.Width(), .sideMargin = 10, .gap = 20},
        static_cast<int>(sortedGameList_.size()) + 1,
        [this](int index) { return index == kBannerIndex ? view_.bannerTemplate : view_.cardTemplate; },
        Guard([this](const Transform& item, int index) { OnGetItemByIndex(item, index); }));
}

void UIWaterfallGroup::ListenForTouches(const Node& page) {
    page.AddComponent<PointerEvents>().received.Add(Guard([this](EventKind kind, const EventData&) {
        if (kind != EventKind::PointerDown && kind != EventKind::PointerUp) return;
        // Stays set between down and up, so that OnFrame can treat a long press as one continuing
        // touch.
        isPressed_ = kind == EventKind::PointerDown;
        // Touches on the page while the feed is disabled must not mark a guide as seen.
        if (IsActiveAndEnabled()) guides_.OnTouch();
    }));
}

void UIWaterfallGroup::OnGetItemByIndex(const Transform& item, int index) {
    if (index == kBannerIndex) {
        // An item that already carries the banner keeps its carousel as it is.
        if (item.GetComponent<UIBannerCell>()) return;
        return item.AddComponent<UIBannerCell>().Init([] { VipPageContext::Open(); }, Guard([this] {
                                                          if (showTask_) showTask_();
                                                      }));
    }
    // The grid is giving the playing card to another game. Without this the timing would run on
    // and the end of the view would be reported for the new game.
    if (item == playVideoItem_) SetPlayVideoItem({});
    // Index 1 is the first game, at position 0 of the list.
    const GameVersionInfo& game = sortedGameList_[index - 1];
    item.GetOrAddComponent<UIWaterfallCell>().Init(
        game, Guard([this](const GameVersionInfo& tapped) { OnClickVideoGame(tapped); }));
    Report(Event::GAME_EVENT_VIDEO_EXPOSURE, {.data1 = game.scheme, .isAuto = true});
}

void UIWaterfallGroup::InitMyGames() {
    const std::vector<GameVersionInfo> games = MyGames();
    view_.myGamesList.SetActive(!games.empty());
    view_.myGamesGroup.SetHeight(games.empty() ? kEmptyBandHeight : kBandHeight);
    // The list is captured by value because the scroller may fill cells after this method has
    // returned.
    view_.myGamesList.GetOrAddComponent<GridScroller>().Init(
        [games](const Transform& cell, int index) {
            cell.GetOrAddComponent<GameCenterIconItem>().Init(games[index], OnClickMyGame);
        },
        static_cast<int>(games.size()), Vec2{0, 1});
}

void UIWaterfallGroup::OnClickMoreGames() {
    UIManager::Instance().ShowPage(std::make_shared<MyGamesPageContext>());
}

void UIWaterfallGroup::OnClickVideoGame(const GameVersionInfo& game) {
    // A tap on a grid that is still gliding starts no game.
    if (scrollRect_->IsMoving(kTappingSpeed)) return;
    Report(Event::GAME_EVENT_PLAY_ENTER_VIDEO, {game.scheme});
    PlayGame(game);
}

void UIWaterfallGroup::OnFrame() {
    if (!loopListView_ || Engine::Current().IsPaused()) return;
    const Node card = CheckVideo();
    CheckVideoOver();
    // Comes before CheckGuide, so that a press or a steered scroll restarts the wait before a
    // guide can appear.
    if (isPressed_ || scrollRect_->IsSteered()) guides_.OnTouch();
    guides_.CheckGuide(card);
}

void UIWaterfallGroup::OnPause(bool paused) {
    // Nothing resumes here: once frames run again and the grid rests, CheckVideo calls PlayVideo,
    // which does it.
    if (auto* card = PlayVideoItem(); card && paused) card->PauseVideo();
}

UIWaterfallCell* UIWaterfallGroup::PlayVideoItem() const {
    return playVideoItem_.GetComponent<UIWaterfallCell>();
}

Node UIWaterfallGroup::CheckVideo() {
    if (scrollRect_->IsMoving(kRestingSpeed)) {
        if (auto* card = PlayVideoItem()) card->PauseVideo();
        return {};
    }
    const float position = scrollRect_->VerticalPosition();
    const bool atEnd = position < kEndZone && view_.mainScrollView.NormalizedPosition().y < kEndZone;
    // Compared with the last noted position, so resting at the end does not report on each frame:
    // going from 0.10 to 0.04 reports once, and staying at 0.04 does not.
    if (std::abs(position - prevGameListPos_) > kNotableScroll) {
        prevGameListPos_ = position;
        if (atEnd) Report(Event::GAME_EVENT_PLAY_DOWN_END_VIDEO);
    }
    const Node chosen = ChooseCard(atEnd);
    if (!chosen) return {};
    // Only on a change, since setting the same card again would stop its preview on every frame.
    if (chosen != playVideoItem_) SetPlayVideoItem(chosen);
    PlayVideoItem()->PlayVideo();
    return chosen;
}

// Of the cards whose top is in view the highest, or at the feed's end the lowest; the left one of two alike.
Node UIWaterfallGroup::ChooseCard(bool atEnd) const {
    const float viewTop = view_.waterfallScrollView.ContentPosition().y;
    Transform chosen;
    for (const auto& [index, item] : loopListView_->ShownItems()) {
        const float top = item.TopLeft().y;
        if (index == kBannerIndex || viewTop - top > 0.1f) continue;
        // With the view's top at 300, a card at 250 is skipped. Of cards at 300, 300 and 620 the
        // first is kept, or at the end the last. The strict comparison leaves the earlier of two
        // equal tops, so this counts on items coming in index order.
        if (!chosen || (atEnd && top > chosen.TopLeft().y)) chosen = item;
    }
    return chosen;
}

void UIWaterfallGroup::SetPlayVideoItem(const Node& card) {
    // Has to precede the assignment, after which the former card could no longer be reached from
    // here.
    if (auto* former = PlayVideoItem()) former->StopVideo();
    playVideoItem_ = card;
    // Timing starts again only when the new preview's first frame is ready.
    videoStartTime_ = -1;
}

void UIWaterfallGroup::BeginViewing() {
    const auto* card = PlayVideoItem();
    // The first frame can arrive after the choice has been cleared.
    if (!card) return;
    videoStartTime_ = Time::Now();
    Report(Event::GAME_EVENT_VIDEO_WATCH_START, {.data1 = card->Game().scheme, .isAuto = true});
}

void UIWaterfallGroup::CheckVideoOver() {
    if (videoStartTime_ < 0) return;
    const double durationMs = WaterfallHelper::MediaPlayer().DurationMs();
    // Seconds are turned into milliseconds: 12.5 s make 12500, which is past a duration of 12000.
    // A duration of zero or less ends no view.
    if (durationMs <= 0 || (Time::Now() - videoStartTime_) * 1000 <= durationMs) return;
    Report(Event::GAME_EVENT_VIDEO_WATCH_END, {.data1 = PlayVideoItem()->Game().scheme, .isAuto = true});
    // Each further run through the duration counts as a new view, with its own start and end.
    BeginViewing();
}

}  // namespace brisko
