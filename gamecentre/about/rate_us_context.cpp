/*
 * Wires the rating dialog's three buttons, each of which closes it. One star then opens the
 * support dialog, and five stars open the app's store entry.
 */
#include "gamecentre/about/rate_us_context.h"

#include "framework/settings/configuration_controller.h"
#include "framework/ui/ui_manager.h"
#include "gamecentre/support/contact_us_context.h"
#include "platform/system/desktop.h"

namespace brisko {

RateUSContext::RateUSContext()
    : BaseDialogContext({"RateUSContext", "UI/Menus/Pages/UIRateUs/UIRateUs", ViewCacheType::DontCache}) {}

void RateUSContext::BindViewCallbacks() {
    BindViewCallback(view.Find("Root/TopGroup/CloseButton"), [this] { Destroy(); });
    BindViewCallback(view.Find("Root/OneStarButton"), [this] { OnBtnOneStar(); });
    BindViewCallback(view.Find("Root/FiveStarButton"), [this] { OnBtnFiveStar(); });
}

void RateUSContext::OnBtnOneStar() {
    // The steps after Destroy use only singletons and no member of this dialog.
    Destroy();
    UIManager::Instance().ShowDialog(std::make_shared<ContactUsContext>(), UIType::Dialog);
}

void RateUSContext::OnBtnFiveStar() {
    Destroy();
    // The market scheme is handled by the store app on Android.
    OpenUrl("market://details?id=" + ConfigurationController::Instance().StorePackageId);
}

}  // namespace brisko
