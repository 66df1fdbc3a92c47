// A question without a title, which only its buttons close.
#pragma once

#include "framework/ui/dialogs/answer_dialog_context.h"

namespace brisko {

class GeneralConfirmDialogContext : public AnswerDialogContext {
public:
    ButtonType type = ButtonType::SingleButton;
    // True for OK, false for Cancel.
    std::function<void(bool)> buttonCallBack;
    // After Close.
    Action destroyCallBack;

    GeneralConfirmDialogContext()
        : AnswerDialogContext("GeneralConfirmDialogContext", "UI/Menus/Dialog/GeneralConfirmDialog") {}

protected:
    bool SetupView() override;
    void BindViewCallbacks() override;

private:
    std::function<void(bool)> AnswerCallback() const override { return buttonCallBack; }
    Action CloseCallback() const override { return destroyCallBack; }
};

}  // namespace brisko
