/*
 * Turns button clicks into a single yes-or-no answer and writes the dialog's texts. The subclass
 * supplies the callbacks, which run after the dialog has closed, unless it is set to stay open.
 */
#include "framework/ui/dialogs/answer_dialog_context.h"

#include "framework/localization/localized_text.h"

namespace brisko {

void AnswerDialogContext::Close() {
    // The object outlives this call through the frame's keep-alive, so the callback can still be
    // read from it.
    Destroy();
    if (const Action closed = CloseCallback()) closed();
}

void AnswerDialogContext::OnButtonClick(bool isOk) {
    if (!notDestroyAfterCallback) Destroy();
    if (const auto answer = AnswerCallback()) answer(isOk);
}

void AnswerDialogContext::ShowText(std::string_view path, const std::string& text) const {
    view.Find(path).GetOrAddComponent<LocalizedText>().SetText(text);
}

void AnswerDialogContext::LabelOk(const std::string& button) const {
    ShowText(button + "/Text", okBtnText.empty() ? "OK" : okBtnText);
}

void AnswerDialogContext::LabelCancel(const std::string& button) const {
    ShowText(button + "/Text", cancelBtnText.empty() ? "Cancel" : cancelBtnText);
}

}  // namespace brisko
