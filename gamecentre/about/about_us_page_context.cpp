/*
 * Wires the two buttons of the about page: one goes back, the other opens the privacy policy. The
 * address is read from the configuration at the tap, not when the page is bound.
 */
#include "gamecentre/about/about_us_page_context.h"

#include "framework/settings/configuration_controller.h"
#include "platform/system/desktop.h"

namespace brisko {

AboutUsPageContext::AboutUsPageContext()
    : BasePageContext({"AboutUsPageContext", "UI/Menus/Pages/UIMine/UIAboutUs", ViewCacheType::DontCache}) {}

void AboutUsPageContext::BindViewCallbacks() {
    BindViewCallback(view.Find("TopGroup/BackButton"), [this] { BackPage(); });
    BindViewCallback(view.Find("PolicyGroup/AyeButton"),
                     [] { OpenUrl(ConfigurationController::Instance().PrivacyPolicyURL); });
}

}  // namespace brisko
