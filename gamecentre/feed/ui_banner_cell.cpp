/*
 * Sets up the banner's three pages and reports their taps. UIBannerCell gives the carousel one
 * entry per page, and a UIBannerSubCell shows the entry's picture and runs its callback. That
 * callback is wrapped by Reporting, so the event goes out before the page's own action.
 */
#include "gamecentre/feed/ui_banner_cell.h"

#include <cmath>

#include "analytics/events/tn_bi.h"

namespace brisko {
namespace {

constexpr float kCentredWithin = 2;

Action Reporting(std::string page, Action callback) {
    return [page = std::move(page), callback = std::move(callback)] {
        TnBI::Instance().SendBriskoGameEvent(pb::BiEventBrisko::GAME_EVENT_PLAY_ENTER_PUBLICITYPAGE, false,
                                             page);
        if (callback) callback();
    };
}

}  // namespace

void UIBannerSubCell::OnCreate() {
    view_.FindChildren(GetNode());
    view_.button.OnClick().Add(Guard([this] { OnClick(); }));
}

void UIBannerSubCell::Refresh(const UIBannerSubCellData& data) {
    data_ = data;
    // Going through the whole set also hides the picture of an entry shown earlier.
    for (const Node& picture : GetNode().NamedChildren())
        picture.SetActive(picture.Name() == data.spriteResourceKey);
}

// What slides is the holder that the carousel keeps for the page.
void UIBannerSubCell::OnClick() const {
    // A holder at x = 1.5 counts as centred and one at x = -40 does not, so a page at the side or
    // still sliding ignores taps.
    const bool isCentred = std::abs(Transform(GetNode().Parent()).LocalPosition().x) <= kCentredWithin;
    if (isCentred && data_.clickCallback) data_.clickCallback();
}

void UIBannerCell::Init(Action onVip, Action onTask, Action onAllInOne) {
    view_.FindChildren(GetNode());
    view_.subCells.GetOrAddComponent<UIBannerCarouseView>().Setup(
        {{"Vip", Reporting("Vip", std::move(onVip))},
         {"Task", Reporting("Task", std::move(onTask))},
         {"AllInOne", Reporting("", std::move(onAllInOne))}},
        view_.subCellTemplate);
}

}  // namespace brisko
