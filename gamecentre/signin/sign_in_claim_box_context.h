// The dialog that shows what a gift box holds, and claims it once enough days are signed.
#pragma once

#include <string>

#include "framework/ui/contexts/base_dialog_context.h"
#include "proto/sign_in.pb.h"
#include "protocol/messages.h"

namespace brisko {

class SignInClaimBoxContext : public BaseDialogContext {
public:
    std::string GiftKey;
    pb::SignInGift Data;
    bool CanClaim = false;
    Action OpenCallback;

    SignInClaimBoxContext()
        : BaseDialogContext(
              {"SignInClaimBoxContext", "UI/Menus/Pages/UISignIn/UISignInPop", ViewCacheType::DontCache}) {}

private:
    void BindViewCallbacks() override;
    void OnClickClaim();
    void OnOpened(const pb::SOpenSignInGift& answer);

    bool claiming_ = false;
};

}  // namespace brisko
