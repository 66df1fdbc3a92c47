/*
 * Decides whether the user must still be asked for consent, and records the answer. The dialog's
 * agree button stores the consent, reports it, closes the dialog and then lets the caller go on.
 */
#include "framework/ui/dialogs/privacy_policy.h"

#include "framework/ports.h"
#include "framework/settings/configuration_controller.h"
#include "platform/engine/port.h"
#include "platform/storage/preferences.h"
#include "platform/system/desktop.h"

namespace brisko {
namespace {

constexpr char kConsentKey[] = "GDPR";

}  // namespace

PrivacyPolicyModule::PrivacyPolicyModule() { NotifyManager::Instance().RegisterModule(*this); }

bool PrivacyPolicyModule::ShouldShowPrivacy() const {
    // Only the key's presence is tested, so even a stored 0 would count as consent.
    if (Engine::Current().Prefs().HasKey(kConsentKey)) return false;
    const ICommonStorage* storage = ICommonStorage::IfReady();
    // While the storage is not ready, a device without the key asks.
    return !storage || storage->Extension(kConsentKey) != "true";
}

void PrivacyPolicyModule::SetPrivacyAgreed(bool agreed) {
    // The key's mere presence means consent.
    if (agreed) Engine::Current().Prefs().SetInt(kConsentKey, 1);
    // When the storage is not ready, consent rests on the device's key alone.
    if (auto* storage = ICommonStorage::IfReady())
        storage->SetExtension(kConsentKey, agreed ? "true" : "false");
}

void PrivacyPolicyContext::BindViewCallbacks() {
    BindViewCallback(view.Find("Dialog/Content/BtnPrivacyPolicy"), [this] { OnPrivacyBtnClick(); });
    BindViewCallback(view.Find("Dialog/Content/AgreenButton"), [this] { OnAgreenBtnClick(); });
}

void PrivacyPolicyContext::OnPrivacyBtnClick() {
    OpenUrl(ConfigurationController::Instance().PrivacyPolicyURL);
}

void PrivacyPolicyContext::OnAgreenBtnClick() {
    PrivacyPolicyModule::Instance().SetPrivacyAgreed(true);
    if (auto* reporter = Port<IConsentReporter>::Get()) reporter->OnPrivacyAccepted();
    // The dialog is gone before the callback runs, so whatever that opens does not meet it.
    Destroy();
    if (onAgreed_) onAgreed_();
}

}  // namespace brisko
