/*
 * Fills in the labels and the message, then sends both buttons to the shared answer handling.
 */
#include "framework/ui/dialogs/general_confirm_dialog_context.h"

namespace brisko {
namespace {

constexpr char kOk[] = "Dialog/Content/ActionBtns/BtnOK";
constexpr char kCancel[] = "Dialog/Content/ActionBtns/BtnCancel";

}  // namespace

bool GeneralConfirmDialogContext::SetupView() {
    LabelCancel(kCancel);
    LabelOk(kOk);
    ShowText("Dialog/Content/DescText", desc);
    // With a single button only OK shows; Cancel is labelled and bound all the same, but hidden.
    view.Find(kCancel).SetActive(type == ButtonType::DoubleButton);
    return false;
}

void GeneralConfirmDialogContext::BindViewCallbacks() {
    BindViewCallback(view.Find(kCancel), [this] { OnCancelButtonCallBack(); });
    BindViewCallback(view.Find(kOk), [this] { OnOKButtonCallBack(); });
}

}  // namespace brisko
