/*
 * Fills in a view that holds both button layouts and shows the one that buttonType asks for. OK
 * and Cancel lead to the answer callback, the close button to the close callback, and a touch on
 * the background to neither.
 */
#include "framework/ui/dialogs/general_dialog_context.h"

namespace brisko {
namespace {

constexpr char kOnlyButton[] = "Dialog/Content/SingleButton/Btn";
constexpr char kOkButton[] = "Dialog/Content/DoubleButton/OKBtn";
constexpr char kCancelButton[] = "Dialog/Content/DoubleButton/CancelBtn";
constexpr char kCloseButton[] = "Dialog/CloseBtn";

}  // namespace

bool GeneralDialogContext::SetupView() {
    const bool single = buttonType == ButtonType::SingleButton;
    LabelOk(single ? kOnlyButton : kOkButton);
    LabelCancel(kCancelButton);
    view.Find("Dialog/Content/SingleButton").SetActive(single);
    view.Find("Dialog/Content/DoubleButton").SetActive(!single);
    ShowText("Dialog/Title/Text", title);
    ShowText("Dialog/Content/DescText", desc);
    view.Find(kCloseButton).SetActive(!hideCloseBtn);
    return false;
}

void GeneralDialogContext::BindViewCallbacks() {
    // Both OK buttons are bound whatever the layout, as the hidden one cannot be clicked.
    for (const char* ok : {kOnlyButton, kOkButton})
        BindViewCallback(view.Find(ok), [this] { OnOKButtonCallBack(); });
    BindViewCallback(view.Find(kCancelButton), [this] { OnCancelButtonCallBack(); });
    BindViewCallback(view.Find(kCloseButton), [this] { Close(); });
    // The flag is read only here, so it must be set before the dialog is shown.
    if (!notDestroyAfterTouchBG) {
        BindViewCallback(view.Find("BG"), EventKind::Click,
                         [this](const EventData& data) { OnBGClick(data); });
    }
}

}  // namespace brisko
