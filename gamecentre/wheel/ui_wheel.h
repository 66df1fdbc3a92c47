// The lucky wheel on screen: it speeds up at once, turns until the server has said what was won, then
// slows down onto that slot, plays its win and shows or flies the prize.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/events/notify.h"
#include "gamecentre/wheel/wheel_views.h"
#include "platform/engine/component.h"
#include "platform/ui/animator.h"

namespace brisko {

class UIWheelCell;
class UIWheelDialogContext;

class UIWheel : public Component, public INotifiable {
public:
    enum class RollState { None, SpeedUp, SpeedDown, End };

    static constexpr int CELL_COUNT = 8;
    static constexpr float MaxSpeed = 1500;  // degrees a second
    static constexpr float AccelerateTime = 1;
    static constexpr float SpeedUpTime = 3;
    static constexpr float K = 2;  // how fast it slows down

    // Without a dialog the wheel shows no prize: the task tab's wheel only hands its spins on.
    void Init(const UIWheelView& view, Action spinCallback, std::weak_ptr<UIWheelDialogContext> parentCtrl);
    void StartSpin();
    void OnClickSpin();
    void RefreshCells();
    void RefreshLeftTimes();
    bool HandleNotify(const Notify& notify) override;

    RollState CurState() const { return curState_; }
    Transform SpinLeftTimes() const { return view_.leftTimes; }
    // The slot's angle about z: the face rests there when that slot is under the pin.
    static float SlotAngle(int slot) { return -360.f / CELL_COUNT * static_cast<float>(slot); }

private:
    void OnFrame() override;
    void OnDestroy() override;

    void OnSpinResult(bool result, uint32_t rewardId, uint32_t rewardCnt);
    void BeginSlowingDown();
    void OnEndSpin();
    void GivePrize();

    Transform rollPanel_;
    std::vector<UIWheelCell*> cells_;
    UIWheelView view_;
    Action spinCallback_;
    Signal<>::Id spinClick_ = 0;
    RollState curState_ = RollState::None;
    int rollID_ = -1;
    float allTime_ = 0;
    float endAngle_ = 0;
    float factor_ = 0;
    float tempAngle_ = 0;
    bool waitingForResponse_ = false;
    uint32_t rewardCnt_ = 0;
    Animator lightAnimator_;
    Animator wheelAnimator_;
    std::weak_ptr<UIWheelDialogContext> parentCtrl_;
};

}  // namespace brisko
