/*
 * Shows one calendar day and turns a tap on it into a sign-in or a paid make-up. The cell reads
 * its state from the module and remembers whether the day was signed, which lets it stamp itself
 * once when that changes. A request's success goes to the panel, and the panel then asks its
 * current cells to look again.
 */
#include "gamecentre/signin/ui_sign_in_date_item.h"

#include <fmt/format.h>

#include "analytics/events/tn_bi.h"
#include "framework/ui/dialogs/general_dialog_context.h"
#include "framework/ui/ui_manager.h"
#include "gamecentre/signin/sign_in_context.h"
#include "gamecentre/signin/sign_in_module.h"

namespace brisko {

void UISignInDateItem::OnCreate() {
    UISignInDateItemView view;
    view.FindChildren(GetNode());
    view.button.OnClick().Add(panel_.Guard([this] { OnClick(); }));
    if (!IsEmpty()) Refresh();
}

void UISignInDateItem::StampIfSigned() {
    // After a sign-in the panel calls this on every cell. A day already shown as signed stops
    // here, so the stamp plays just on the cell that changed.
    if (IsEmpty() || isSigned_ || !SignInModule::Instance().IsSigned(date_)) return;
    Refresh();
    Animator(GetNode()).Play("Stamp");
}

void UISignInDateItem::Refresh() {
    const Node& node = GetNode();
    // The four nodes exclude one another: a signed day shows "Signed" whatever its date, and an
    // unsigned one is in the past, today or in the future.
    isSigned_ = SignInModule::Instance().IsSigned(date_);
    node.Find("Signed").SetActive(isSigned_);
    node.Find("Resign").SetActive(!isSigned_ && date_ < today_);
    node.Find("Sign").SetActive(!isSigned_ && date_ == today_);
    node.Find("Future").SetActive(!isSigned_ && date_ > today_);
    Label(node.Find("Future/TextDate")).SetText(std::to_string(unsigned(date_.day())));

    const Label caption = node.Find("TextDateBottom");
    caption.SetActive(date_ == today_);
    if (date_ == today_)
        caption.SetText(fmt::format("{:02}.{:02}", unsigned(date_.month()), unsigned(date_.day())));
}

void UISignInDateItem::OnClick() const {
    if (IsEmpty() || isSigned_) return;
    // A tap on a future day matches neither line and does nothing.
    if (date_ == today_) OnSign();
    if (date_ < today_) OnResign();
}

// The answers go to the panel, since a new day or new data may replace this cell before they come.
void UISignInDateItem::OnSign() const {
    SignInModule::Instance().OnSign(date_, panel_.Guard([&panel = panel_] {
        panel.OnSignIn();
        UIManager::Instance().ShowFloatingTips("Sign-in success");
    }));
}

void UISignInDateItem::OnResign() const {
    const Action onMadeUp = panel_.Guard([&panel = panel_] {
        UIManager::Instance().ShowFloatingTips("Make up success");
        panel.OnMakeUp();
    });
    const auto dialog = std::make_shared<GeneralDialogContext>();
    dialog->buttonType = GeneralDialogContext::ButtonType::DoubleButton;
    dialog->title = "Tips";
    // The price is read when the dialog opens and does not follow later changes.
    dialog->desc = fmt::format("Spend {} <sprite name=TMP_BriskoCoin> to makeup?", panel_.GetMakeUpPrice());
    dialog->hideCloseBtn = true;
    dialog->notDestroyAfterTouchBG = true;
    // The date is captured by value and not through the cell, which may be gone by the time the
    // player answers. Declining sends nothing.
    dialog->buttonCallback = [date = date_, onMadeUp](bool confirmed) {
        if (confirmed) SignInModule::Instance().OnResign(date, onMadeUp);
    };
    UIManager::Instance().ShowDialog(dialog, UIType::Dialog);
    // This reports that the dialog was opened, whether or not the player goes on to confirm.
    TnBI::Instance().SendBriskoGameEvent(pb::BiEventBrisko::GAME_EVENT_ENTER_ALTERNATE_SIGNIN_BUTTON);
}

}  // namespace brisko
