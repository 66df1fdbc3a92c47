/*
 * Draws the sign-in panel from the module's data and the server's date. Init rebuilds it whenever
 * fresh data is announced or the half-second tick finds a new day, reusing the box components but
 * replacing the calendar cells. A box's tap comes back through OnClickBox, which opens the claim
 * dialog. After a sign-in or a make-up the module's lists are already updated, so OnSignIn
 * restamps the cells, runs the bar to its new value and refreshes the boxes without a rebuild.
 */
#include "gamecentre/signin/sign_in_context.h"

#include <algorithm>
#include <array>
#include <span>

#include <fmt/format.h>

#include "framework/events/notify_manager.h"
#include "framework/ui/ui_manager.h"
#include "gamecentre/signin/sign_in_claim_box_context.h"
#include "gamecentre/signin/sign_in_module.h"
#include "gamecentre/signin/ui_sign_in_date_item.h"
#include "gamecentre/signin/ui_sign_in_reward_box.h"
#include "platform/ui/views.h"

namespace brisko {
namespace {

using namespace std::chrono;

constexpr int kWeek = 7;
// Six weeks hold any month: at most 6 blanks before the first plus 31 days make 37 cells, which is
// more than the 35 of five weeks.
constexpr int kCells = 6 * kWeek;
constexpr double kBarSeconds = 0.5;
constexpr std::array kMonths{"January", "February", "March",     "April",   "May",      "June",
                             "July",    "August",   "September", "October", "November", "December"};

// Of that day's cell in the calendar of its month, whose weeks start on Sunday.
int CellOf(Date date) {
    // Sunday encodes as 0, so the first's weekday is the number of blanks before it. In a month
    // that starts on a Wednesday (3), the 10th gets cell 3 + 10 - 1 = 12, the Friday of the second
    // row.
    const weekday first{date.year() / date.month() / 1};
    return static_cast<int>(first.c_encoding() + unsigned(date.day())) - 1;
}

// A 30-day month that starts on a Saturday ends in cell 35, and 35 / 7 + 1 gives six weeks.
int WeeksOfMonth(Date date) { return CellOf(date.year() / date.month() / last) / kWeek + 1; }

// The bar starts at the first box. Each further box ends a segment of the same length.
float BarValue(std::span<const uint32_t> thresholds, uint32_t total) {
    // With a single box there is no segment to fill, so the bar is either full or empty. With no
    // box it is empty.
    if (thresholds.size() < 2) return !thresholds.empty() && total >= thresholds[0] ? 1 : 0;
    const auto ends = thresholds.subspan(1);
    // Counting works as an index because the thresholds are taken to ascend. With boxes at 1, 5,
    // 11, 18 and 28 days and a total of 8, one end is reached, the part is (8 - 5) / (11 - 5) =
    // 0.5, and the bar stands at 1.5 / 4 = 0.375.
    const auto reached =
        static_cast<size_t>(std::ranges::count_if(ends, [=](auto end) { return end <= total; }));
    float part = 0;
    if (reached < ends.size()) {
        const uint32_t previous = reached > 0 ? ends[reached - 1] : 0, next = ends[reached];
        // If the thresholds did not ascend, this check would keep the unsigned subtractions from
        // wrapping and the divisor from being zero.
        if (previous <= total && total < next) part = float(total - previous) / float(next - previous);
    }
    return (float(reached) + part) / float(ends.size());
}

}  // namespace

SignInContext::SignInContext(UISignInBigView view) : view_(std::move(view)) {
    view_.showLessButton.OnClick().Add(Guard([this] { OnClickLess(); }));
    view_.showFullButton.OnClick().Add(Guard([this] { OnClickFull(); }));
    // The box components are added once, here. Init only fills them again, so adding them there
    // would pile up a new one at each refresh.
    for (const Node& node : view_.boxes) boxes_.push_back(&node.AddComponent<UISignInRewardBox>(*this));
    UpdateEventScheduler::Instance().HookHalfSecondUpdate(*this);
    NotifyManager::Instance().Register(*this);
    Init();
}

void SignInContext::Init() {
    if (!view_.viewNode) return;
    // The date comes first, as the calendar, the month's name and the visible row are all worked
    // out from it.
    today_ = ServerToday();
    InitBoxes();
    CreateCalendar();
    RefreshProgressBar();
    // This must follow CreateCalendar, since it shows and hides the new cells. Passing the stored
    // flag keeps the calendar folded or unfolded across a rebuild.
    ShowFull(isShowingFull_);
}

bool SignInContext::HandleNotify(const Notify& notify) {
    if (notify.type == NotifyTypes::SignInDataRefreshed) Init();
    return false;
}

void SignInContext::Update() {
    if (ServerToday() != today_) Init();
}

void SignInContext::InitBoxes() {
    const auto& gifts = SignInModule::Instance().BoxGiftList().gift_list();
    int shown = 0;
    for (UISignInRewardBox* box : boxes_) {
        // With 3 gifts and 5 boxes the last two boxes are hidden. Gifts beyond the number of boxes
        // are not shown.
        const bool used = shown < gifts.size();
        box->GetNode().SetActive(used);
        if (!used) continue;
        box->Init(gifts[shown].key(), gifts[shown].value());
        ++shown;
    }
    view_.transform.SetNumber("gifts", shown);
}

void SignInContext::CreateCalendar() {
    // The pointers belong to components of the nodes destroyed next, so they are dropped first.
    cells_.clear();
    for (const Node& node : view_.dateGrid.Children()) node.DestroyNow();
    for (int cell = 0; cell < kCells; ++cell) {
        const Node node = Views::Instantiate(UISignInDateItemView::AssetPath, view_.dateGrid);
        node.SetName(fmt::format("Item{}", cell + 1));
        // Dates are counted from today's cell. If today is the 10th in cell 12, cell 3 is the 1st
        // and cells 0 to 2 fall in the previous month, which makes them blanks.
        const Date date = sys_days(today_) + days(cell - CellOf(today_));
        cells_.push_back(&node.AddComponent<UISignInDateItem>(date, today_, *this));
    }
    view_.transform.SetFlag("longMonth", WeeksOfMonth(today_) * kWeek == kCells);
}

void SignInContext::RefreshProgressBar() {
    const auto& module = SignInModule::Instance();
    const uint32_t total = module.GetTotalSignedDays();
    std::vector<uint32_t> thresholds;
    uint32_t highest = 0;
    for (const auto& entry : module.BoxGiftList().gift_list()) {
        // The bar has as many thresholds as there are boxes at most, while the text below it looks
        // at every gift.
        if (thresholds.size() < boxes_.size()) thresholds.push_back(entry.value().sign_in_days());
        highest = std::max(highest, entry.value().sign_in_days());
    }
    // A tween still running would write its own values over the one set here.
    progressTween_.Kill();
    view_.sliderPrize.SetValue(BarValue(thresholds, total));

    view_.textMonth.SetText(kMonths.at(unsigned(today_.month()) - 1));
    view_.textDesc.SetText(
        fmt::format("You have clocked in for <color=#FF8500>{}</color> days, and {} the mystery gift.", total,
                    highest > total ? fmt::format("you are {} days away from getting", highest - total)
                                    : "you've already got"));
}

void SignInContext::ShowFull(bool full) {
    isShowingFull_ = full;
    const int lastDay = CellOf(today_.year() / today_.month() / last);
    // The blanks before the first day stay, to keep the days under their weekdays.
    for (int cell = 0; const UISignInDateItem* item : cells_) {
        // Folded, the calendar keeps the row that holds today: for cell 12 these are cells 7 to
        // 13. Cells after the month's last day are hidden either way.
        item->GetNode().SetActive(cell <= lastDay && (full || cell / kWeek == CellOf(today_) / kWeek));
        ++cell;
    }
    view_.transform.SetNumber("weeks", full ? WeeksOfMonth(today_) : 1);
    view_.showLessButton.SetActive(full);
    view_.showFullButton.SetActive(!full);
}

void SignInContext::OnClickBox(UISignInRewardBox& box) {
    const auto dialog = std::make_shared<SignInClaimBoxContext>();
    dialog->GiftKey = box.GiftKey();
    dialog->Data = box.Data();
    dialog->CanClaim = SignInModule::Instance().HasReached(box.Data());
    // The guard is the box's own, because the box is what the callback touches when the claim
    // succeeds.
    dialog->OpenCallback = box.Guard([&box] { box.Open(); });
    UIManager::Instance().ShowDialog(dialog, UIType::Dialog);
}

uint32_t SignInContext::GetMakeUpPrice() const {
    return SignInModule::Instance().SignInDays().make_up_use_coin();
}

void SignInContext::OnSignIn() {
    if (!view_.viewNode) return;
    // The cell that asked may have been replaced while the answer was on its way.
    for (UISignInDateItem* cell : cells_) cell->StampIfSigned();

    const Slider bar = view_.sliderPrize;
    // RefreshProgressBar sets the bar straight to its new value. The old one is therefore read
    // before it, the new one is read after it as the tween's goal, and the bar is put back to the
    // old one to start from.
    const float from = bar.Value();
    RefreshProgressBar();
    progressTween_ = Tween::Value(bar, from, bar.Value(), kBarSeconds, [bar](float at) {
                         bar.SetValue(at);
                     }).SetEase(Ease::OutCubic);
    bar.SetValue(from);

    // The added day may have brought a box to its threshold.
    for (UISignInRewardBox* box : boxes_) box->RefreshState();
}

}  // namespace brisko
