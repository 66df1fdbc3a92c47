// The user's consent to the privacy policy, and the dialog that asks for it.
#pragma once

#include "framework/core/singleton.h"
#include "framework/events/notify_manager.h"
#include "framework/ui/contexts/base_dialog_context.h"

namespace brisko {

// Consent is kept on the device and in the cloud save, and either is enough.
class PrivacyPolicyModule : public BaseModule, public Singleton<PrivacyPolicyModule> {
public:
    PrivacyPolicyModule();

    bool ShouldShowPrivacy() const;
    void SetPrivacyAgreed(bool agreed);
};

// Agreeing is the only way on.
class PrivacyPolicyContext : public BaseDialogContext {
public:
    explicit PrivacyPolicyContext(Action onAgreed)
        : BaseDialogContext(
              {"PrivacyPolicyContext", "UI/Menus/Dialog/PrivacyPolicy", ViewCacheType::DontCache}),
          onAgreed_(std::move(onAgreed)) {}

    void OnPrivacyBtnClick();
    void OnAgreenBtnClick();

private:
    void BindViewCallbacks() override;

    Action onAgreed_;
};

}  // namespace brisko
