/*
 * Runs the wheel's dialog and the two beside it, for the rules and for the past spins. Opening one
 * shows the dialog and then sends its analytics event. The wheel dialog puts a UIWheel on the
 * wheel node and gives it OnSpin as its spin callback; OnSpin reports the spin and starts the
 * wheel. When that dialog is destroyed it requests the records again, and the record dialog lists
 * whatever SpinModule holds at the time it is bound.
 */
#include "gamecentre/wheel/ui_wheel_dialog_context.h"

#include "analytics/events/tn_bi.h"
#include "framework/ui/ui_manager.h"
#include "gamecentre/vip/vip_module.h"
#include "gamecentre/wallet/wallet_module.h"
#include "gamecentre/wheel/spin_module.h"
#include "gamecentre/wheel/ui_spin_record_cell.h"
#include "gamecentre/wheel/ui_wheel.h"
#include "platform/ui/views.h"

namespace brisko {
namespace {

using Event = pb::BiEventBrisko;

template <class Dialog>
std::shared_ptr<Dialog> ShowDialog(TnBI::GameEventType event) {
    const auto dialog = std::make_shared<Dialog>();
    UIManager::Instance().ShowDialog(dialog, UIType::Dialog);
    TnBI::Instance().SendBriskoGameEvent(event);
    return dialog;
}

}  // namespace

std::shared_ptr<UIWheelDialogContext> UIWheelDialogContext::Open() {
    return ShowDialog<UIWheelDialogContext>(Event::GAME_EVENT_ENTER_ROULETTE);
}

void UIWheelDialogContext::BindViewCallbacks() {
    view_.FindChildren(view);
    BindViewCallback(view_.closeButton, [this] { Close(); });
    UIWheelView wheelView;
    wheelView.FindChildren(view_.wheel);
    wheel_ = &view_.wheel.GetOrAddComponent<UIWheel>();
    // The wheel takes the dialog as a weak_ptr, so the two do not keep each other alive.
    wheel_->Init(wheelView, Guard([this] { OnSpin(); }), SharedAs<UIWheelDialogContext>());
    RefreshCurrency();
}

void UIWheelDialogContext::OnSpin() {
    // Destroy clears wheel_, so a callback that comes after it neither reports a spin nor starts
    // one.
    if (!wheel_ || !HasView()) return;
    TnBI::Instance().SendBriskoGameEvent(Event::GAME_EVENT_ROULETTE_SPIN);
    wheel_->StartSpin();
}

void UIWheelDialogContext::RefreshCurrency() {
    view_.briskocoinText.SetText(std::to_string(WalletModule::Instance().DiamondInWallet()));
    const pb::SGetVipStatus* status = VipModule::Instance().GetVipStatus();
    if (!status) {
        view_.notVipImage.SetActive(false);
        view_.vipImage.SetActive(false);
        return;
    }
    if (status->vip_status() == VipModule::kMember) {
        // Has to be read before the crown is switched on. With both images hidden the crown plays
        // "vipappear"; on a later refresh, or after the not-VIP image has shown, it plays
        // "vipnormal".
        const bool firstShown = !view_.notVipImage.IsActiveSelf() && !view_.vipImage.IsActiveSelf();
        view_.vipImage.SetActive(true);
        view_.vipImage.Play(firstShown ? "vipappear" : "vipnormal");
    } else {
        view_.vipImage.SetActive(false);
    }
    // A status that is neither kMember nor kNotMember leaves both images hidden.
    view_.notVipImage.SetActive(status->vip_status() == VipModule::kNotMember);
}

void UIWheelDialogContext::Close() {
    if (wheel_ && wheel_->CurState() != UIWheel::RollState::None) return;
    Destroy();
}

// Also when its page goes: a spin that is under way then ends without its show, the wallet having its result.
void UIWheelDialogContext::Destroy() {
    // Keeps a second call from requesting the records again.
    if (IsDestroyed()) return;
    BaseDialogContext::Destroy();
    // A plain pointer to a component of the view; clearing it makes the null checks in OnSpin and
    // Close work.
    wheel_ = nullptr;
    SpinModule::Instance().RequestRecords();
}

void UISpinInfoContext::Open() { ShowDialog<UISpinInfoContext>(Event::GAME_EVENT_ROULETTE_EXPLAIN); }

void UISpinInfoContext::BindViewCallbacks() {
    UIWheelExplainView nodes;
    nodes.FindChildren(view);
    BindViewCallback(nodes.closeButton, [this] { Destroy(); });
}

void UISpinRecordContext::Open() { ShowDialog<UISpinRecordContext>(Event::GAME_EVENT_ROULETTE_RECORD); }

void UISpinRecordContext::BindViewCallbacks() {
    UIWheelRecordView nodes;
    nodes.FindChildren(view);
    BindViewCallback(nodes.closeButton, [this] { Destroy(); });
    // Rows already in the template go first, before the early return, so an empty list shows none
    // of them either.
    for (const Node& cell : nodes.content.Children()) cell.DestroyNow();
    const pb::SGetSpinRecord* records = SpinModule::Instance().SpinRecord();
    // Records that have not been fetched and a fetched but empty list look the same to the player.
    const bool any = records && records->spin_records_size() > 0;
    nodes.emptyText.SetActive(!any);
    if (!any) return;
    for (const pb::SpinRecord& record : records->spin_records()) {
        Views::Instantiate(UIWheelRecordCellView::AssetPath, nodes.content)
            .AddComponent<UISpinRecordCell>()
            .Init(record);
    }
}

}  // namespace brisko
