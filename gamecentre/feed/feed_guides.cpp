/*
 * Puts up the first-use guides one after another. CheckGuide shows the first guide whose stored
 * flag is unset once the idle time has passed, and OnTouch takes it down and sets that flag, which
 * lets the next one come due. shown_ links the two: while it is set no other guide appears, and it
 * tells OnTouch which flag to write.
 */
#include "gamecentre/feed/feed_guides.h"

#include "framework/widgets/grid_scroller.h"
#include "platform/engine/time.h"
#include "session/storage/storage_brisko.h"
#include "session/storage/storage_manager.h"

namespace brisko {
namespace {

constexpr double kIdleSeconds = 5;
// Scrolled further, the page has the my-games row partly out of sight.
constexpr float kNearTop = 0.7f;

StorageBrisko& Storage() { return StorageManager::Instance().GetStorage<StorageBrisko>(); }

}  // namespace

FeedGuides::Guide FeedGuides::NextDue() {
    StorageBrisko& storage = Storage();
    if (!storage.GuidedWaterfallSwipe()) return Guide::Swipe;
    if (!storage.GuidedWaterfallClickGame()) return Guide::ClickGame;
    // The last guide also waits until the app has been entered at least twice.
    return !storage.GuidedClickMyGame() && storage.EnterAppCount() > 1 ? Guide::ClickMyGame : Guide::None;
}

void FeedGuides::Postpone() { lastTouchScreenTime_ = Time::Now(); }

void FeedGuides::OnTouch() {
    Postpone();
    // Clearing it here lets repeated calls during one long press do no more than restart the wait.
    const Guide seen = std::exchange(shown_, Guide::None);
    if (seen == Guide::None) return;
    view_.swipeGuide.SetActive(false);
    view_.clickGuide.SetActive(false);
    // The cell that it pointed at may be destroyed.
    view_.clickGuide.SetParent(view_.viewNode);
    StorageBrisko& storage = Storage();
    (seen == Guide::Swipe       ? storage.GuidedWaterfallSwipe
     : seen == Guide::ClickGame ? storage.GuidedWaterfallClickGame
                                : storage.GuidedClickMyGame)
        .Set(true);
}

void FeedGuides::CheckGuide(const Node& card) {
    if (shown_ != Guide::None || Time::Now() - lastTouchScreenTime_ <= kIdleSeconds) return;
    const Guide due = NextDue();
    // Restarting the wait keeps the storage from being asked again on every frame.
    if (due == Guide::None) return Postpone();
    if (due == Guide::Swipe) {
        view_.swipeGuide.SetActive(true);
    } else {
        const Node target = due == Guide::ClickGame ? card : LeadingMyGame();
        // With no target yet the wait is not restarted, so the next frame tries again.
        if (!target) return;
        view_.clickGuide.SetParent(target);
        view_.clickGuide.SetActive(true);
    }
    shown_ = due;
}

// The one at the row's left edge.
Node FeedGuides::LeadingMyGame() const {
    const auto* row = view_.myGamesList.GetComponent<GridScroller>();
    if (!row || view_.mainScrollView.NormalizedPosition().y <= kNearTop) return {};
    const float scrolled = view_.myGamesList.ContentPosition().x;
    Node leading;
    for (const auto& [index, cell] : row->GetItemDict()) {
        // With cells visited at 0, 100 and 200 and a scroll of -100, the sums are -100, 0 and 100,
        // so the one at 100 is taken last and wins.
        if (!leading || cell.TopLeft().x + scrolled <= 0.1f) leading = cell;
    }
    return leading;
}

}  // namespace brisko
