// The common message dialog. Fill in its fields, then hand it to UIManager::ShowDialog.
#pragma once

#include "framework/ui/dialogs/answer_dialog_context.h"

namespace brisko {

class GeneralDialogContext : public AnswerDialogContext {
public:
    std::string title;
    ButtonType buttonType = ButtonType::SingleButton;
    bool hideCloseBtn = false;
    // A touch on the background does not close it.
    bool notDestroyAfterTouchBG = false;
    // True for OK, false for Cancel.
    std::function<void(bool)> buttonCallback;
    // After the close button has closed it.
    Action destoryCallback;

    GeneralDialogContext() : AnswerDialogContext("GeneralDialogContext", "UI/Menus/Dialog/GeneralDialog") {}

protected:
    bool SetupView() override;
    void BindViewCallbacks() override;

private:
    std::function<void(bool)> AnswerCallback() const override { return buttonCallback; }
    Action CloseCallback() const override { return destoryCallback; }
};

}  // namespace brisko
