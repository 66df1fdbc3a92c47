// The dialog that sends a happy player to the store and an unhappy one to the support chat.
#pragma once

#include "framework/ui/contexts/base_dialog_context.h"

namespace brisko {

class RateUSContext : public BaseDialogContext {
public:
    RateUSContext();

private:
    void BindViewCallbacks() override;
    void OnBtnOneStar();
    void OnBtnFiveStar();
};

}  // namespace brisko
