/*
 * Runs the wheel from the click to the prize. A click just calls the callback given to Init;
 * StartSpin sends the request and sets the wheel turning before the answer is known. OnSpinResult
 * notes the slot and its angle, while OnFrame does the moving: SpeedUp until the answer is in and
 * SpeedUpTime has passed, then SpeedDown to the target. The state stays at End while the win clip
 * plays, and GivePrize returns it to None, which allows the next spin.
 */
#include "gamecentre/wheel/ui_wheel.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "framework/core/debug_util.h"
#include "framework/events/notify_manager.h"
#include "framework/scheduling/application_manager.h"
#include "framework/ui/ui_manager.h"
#include "gamecentre/rewards/effect_manager.h"
#include "gamecentre/rewards/ui_common_reward_context.h"
#include "gamecentre/wheel/spin_module.h"
#include "gamecentre/wheel/ui_wheel_cell.h"
#include "gamecentre/wheel/ui_wheel_dialog_context.h"
#include "platform/engine/time.h"

namespace brisko {
namespace {

constexpr float kFlightScale = 0.8f;
constexpr double kFlightSeconds = 0.8;

enum class Prize { Coins, Vip, Dialog };

// Award 7 and those above 8 open the reward popup, 4 to 6 fly to the VIP target, and the rest, 8
// among them, fly to the coin target.
Prize PrizeOf(int awardId) {
    if (awardId == 7 || awardId > 8) return Prize::Dialog;
    return awardId >= 4 && awardId <= 6 ? Prize::Vip : Prize::Coins;
}

// Into [0, 360).
float Turned(float degrees) {
    // fmod keeps the sign of its argument: -390 leaves -30, which the next line lifts to 330.
    const float turned = std::fmod(degrees, 360.f);
    return turned < 0 ? turned + 360 : turned;
}

}  // namespace

void UIWheel::Init(const UIWheelView& view, Action spinCallback,
                   std::weak_ptr<UIWheelDialogContext> parentCtrl) {
    parentCtrl_ = std::move(parentCtrl);
    // A dialog is bound again when its page starts again.
    if (spinClick_) view_.spinButton.OnClick().Remove(spinClick_);
    NotifyManager::Instance().Remove(*this);
    // The old button has to lose its listener before this, since view_ is what leads back to it.
    view_ = view;
    spinClick_ = view_.spinButton.OnClick().Add(Guard([this] { OnClickSpin(); }));
    rollPanel_ = view_.wheel;
    RefreshCells();
    RefreshLeftTimes();
    spinCallback_ = std::move(spinCallback);
    NotifyManager::Instance().Register(*this);
    lightAnimator_ = view_.transform;
    wheelAnimator_ = view_.transform.Find("Wheel");
}

void UIWheel::RefreshCells() {
    const SpinModule::Layout& cfgs = SpinModule::Instance().Cfgs();
    cells_.clear();
    // A layout that is missing or short leaves the other slots empty.
    for (size_t i = 0; i < view_.cells.size(); ++i) {
        const UIWheelCellView& cellView = view_.cells[i];
        UIWheelCell& cell = cellView.viewNode.GetOrAddComponent<UIWheelCell>();
        i < cfgs.size() ? cell.Init(cfgs[i], cellView) : cell.Clear(cellView);
        // There is a cell for each slot of the view even when the layout is shorter, so the two
        // lengths can differ and an index has to be checked against both.
        cells_.push_back(&cell);
    }
}

void UIWheel::RefreshLeftTimes() {
    const uint64_t left = SpinModule::Instance().SpinCoin();
    view_.leftTimes.SetText(fmt::format("<color=#FFE831>{}</color> time{} left", left, left == 1 ? "" : "s"));
    view_.spinButton.SetFlag("shine", left != 0);
    view_.spinButton.Find("glow").SetActive(left != 0);
}

void UIWheel::OnClickSpin() {
    if (SpinModule::Instance().SpinCoin() == 0)
        return UIManager::Instance().ShowFloatingTips(
            "No more times, please participate in the task or sign in");
    if (spinCallback_) spinCallback_();
}

void UIWheel::StartSpin() {
    // Refused unless the wheel is at rest; a call in mid-spin would send a second request and
    // restart the timing.
    if (curState_ != RollState::None) return;
    allTime_ = 0;
    tempAngle_ = 0;
    // Must be set before OnSpin is called, as its callback is what clears it.
    waitingForResponse_ = true;
    curState_ = RollState::SpeedUp;
    rollID_ = -1;
    SpinModule::Instance().OnSpin(Guard([this](bool result, uint32_t rewardId, uint32_t rewardCnt) {
        OnSpinResult(result, rewardId, rewardCnt);
    }));
    lightAnimator_.PlayFrom("spin", 0);
}

void UIWheel::OnSpinResult(bool result, uint32_t rewardId, uint32_t rewardCnt) {
    if (curState_ == RollState::SpeedUp && result) {
        const SpinModule::Layout& cfgs = SpinModule::Instance().Cfgs();
        const auto row =
            std::ranges::find(cfgs, static_cast<int>(rewardId), &Config::Spin::SpinDisplay::awardId);
        const auto slot = static_cast<int>(row - cfgs.begin());
        // A prize that has no slot on the wheel stops it where the last spin did, with nothing to show.
        if (row != cfgs.end() && slot < std::ssize(cells_)) {
            rollID_ = slot;
            endAngle_ = SlotAngle(slot);
            rewardCnt_ = rewardCnt;
            RefreshLeftTimes();
            DebugUtil::Log("rollID: {}", slot);
        }
    } else {
        // A refused spin still slows down and stops, at angle 0; the negative slot makes OnEndSpin
        // skip the clip and the prize.
        rollID_ = -1;
        endAngle_ = 0;
    }
    // Cleared whatever the outcome, or the wheel would stay in SpeedUp and turn without end.
    waitingForResponse_ = false;
}

void UIWheel::OnFrame() {
    if (curState_ == RollState::None || curState_ == RollState::End) return;
    const auto delta = static_cast<float>(Time::Delta());
    allTime_ += delta;
    if (curState_ == RollState::SpeedUp) {
        // A quick answer still waits for SpeedUpTime, and a late one keeps the wheel turning until
        // it comes.
        if (allTime_ >= SpeedUpTime && !waitingForResponse_) return BeginSlowingDown();
        // The speed grows evenly over AccelerateTime and then stays at MaxSpeed; halfway through,
        // the factor is 0.5.
        factor_ = std::min(allTime_ / AccelerateTime, 1.f);
        const float angle = rollPanel_.LocalEulerAngles().z - factor_ * MaxSpeed * delta;
        rollPanel_.SetLocalEulerAngles({0, 0, Turned(angle)});
        return;
    }
    // Each frame covers a share of the angle that is left, so the wheel eases into its stop. With
    // K * delta at 0.1 and 200 degrees to go, this frame turns 20 and the next 18. The clamp keeps
    // a long frame from overshooting.
    tempAngle_ += (endAngle_ - tempAngle_) * std::clamp(K * delta, 0.f, 1.f);
    // The shrinking steps would creep towards the target for a long time, so within one degree the
    // wheel snaps onto it.
    const bool arrived = std::abs(tempAngle_ - endAngle_) <= 1;
    rollPanel_.SetLocalEulerAngles({0, 0, arrived ? endAngle_ : tempAngle_});
    if (!arrived) return;
    // Has to precede OnEndSpin, which may put the state back to None at once; setting End
    // afterwards would block further spins.
    curState_ = RollState::End;
    OnEndSpin();
}

// It goes on turning the same way: the target lies at least half a turn ahead.
void UIWheel::BeginSlowingDown() {
    curState_ = RollState::SpeedDown;
    // The angle falls during the slowdown, so whole turns are added until the target is far enough
    // below. From 30 with a target of 90 the difference is -60; one added turn makes it 300, and
    // the wheel runs from 390 down to 90.
    tempAngle_ = Turned(rollPanel_.LocalEulerAngles().z);
    while (tempAngle_ - endAngle_ < 180) tempAngle_ += 360;
    DebugUtil::Log("tempAngle:{}", tempAngle_);
}

void UIWheel::OnEndSpin() {
    lightAnimator_.Play("normal");
    if (rollID_ < 0) {
        curState_ = RollState::None;
        return;
    }
    const std::vector<Animator::Clip> clips = wheelAnimator_.Clips();
    const auto clip = std::ranges::find(clips, "win_receive", &Animator::Clip::name);
    // A missing clip means no delay; otherwise the clip's length is rounded to whole milliseconds.
    const double seconds = clip == clips.end() ? 0 : std::round(clip->length * 1000) / 1000;
    wheelAnimator_.PlayFrom("win_receive", 0);
    ApplicationManager::Instance().Invoke(seconds, Guard([this] {
                                              wheelAnimator_.Play("idle");
                                              GivePrize();
                                          }));
}

void UIWheel::GivePrize() {
    // Set ahead of the early returns below, so that each way out leaves the wheel ready for
    // another spin.
    curState_ = RollState::None;
    const SpinModule::Layout& cfgs = SpinModule::Instance().Cfgs();
    // A refresh may have replaced the layout since the answer came, so the slot is checked again.
    if (rollID_ < 0 || rollID_ >= std::ssize(cfgs) || rollID_ >= std::ssize(cells_)) return;
    const Config::Spin::SpinDisplay& row = cfgs[static_cast<size_t>(rollID_)];
    const Prize prize = PrizeOf(row.awardId);
    if (prize == Prize::Dialog) return UICommonRewardContext::Open(row.icon, rewardCnt_);

    const std::shared_ptr<UIWheelDialogContext> dialog = parentCtrl_.lock();
    // Without an open dialog there is no target to fly to; the prize was recorded when the answer
    // came, so just the animation is dropped.
    if (!dialog || !dialog->HasView()) return;
    const UIWheelCell& cell = *cells_[static_cast<size_t>(rollID_)];
    const bool coins = prize == Prize::Coins;
    const Vec3 from = coins ? cell.Icon().Position() : Transform(cell.GetNode()).Position();
    const Vec3 to = coins ? dialog->CoinTarget().Position() : dialog->VipTarget().Position();
    // The balances are the wallet's already; the labels follow once the icon lands, whatever is left open.
    EffectManager::Instance().FlyItem(
        {coins ? RewardIconConstants::BriskoCoin : RewardIconConstants::Vip, 0}, from, to, kFlightScale,
        [weak = parentCtrl_] {
            if (const auto open = weak.lock(); open && open->HasView()) open->RefreshCurrency();
            FireNotify(NotifyTypes::BagUpdated);
        },
        kFlightSeconds);
}

bool UIWheel::HandleNotify(const Notify& notify) {
    if (notify.type == NotifyTypes::BagUpdated || notify.type == NotifyTypes::SpinCoinChanged)
        RefreshLeftTimes();
    if (notify.type == NotifyTypes::SpinDataRefreshed) RefreshCells();
    return false;
}

// Undoes the registration made in Init.
void UIWheel::OnDestroy() { NotifyManager::Instance().Remove(*this); }

}  // namespace brisko
