/*
 * Plays the life of a full-screen ad: Load makes a unit ready, Show uses that up and puts the ad
 * in `showing_`, and CloseAd ends it. Signals are posted for the next frame, so a caller never
 * gets one inside its own call. One ad is open at a time.
 */
#include "platform/services/mediation_stand_in.h"

#include "platform/base/log.h"
#include "platform/services/placeholder_ad.h"

namespace brisko {

void MediationStandIn::Start() {
    Record("Start");
    Later([this] { started(); });
}

void MediationStandIn::Load(AdFormat format, const std::string& unit) {
    Record("Load", format, unit);
    const Ad ad{format, unit};
    if (fill == Fill::None) return Report(ad, &Events::loadFailed);
    // Queued ahead of the report, and not done at once: IsReady stays false until the next frame.
    Later([this, ad] { loaded_.insert(ad); });
    Report(ad, &Events::loaded);
}

void MediationStandIn::Show(AdFormat format, const std::string& unit, const std::string& placement) {
    Record("Show", format, unit, placement);
    const Ad ad{format, unit};
    // The erase comes first, so a loaded ad is used up even when the display then fails, and the
    // unit needs another Load.
    if (!loaded_.erase(ad) || displayFails || showing_) return Report(ad, &Events::displayFailed);

    const bool rewarded = format == AdFormat::Rewarded;
    const auto present = [&] {
        placeholder_ =
            PlaceholderAd::Show(rewarded, Guard([this] { FinishAd(); }), Guard([this] { CloseAd(); }));
    };
    // `showing_` is still empty here, so a placeholder that can't be made ends in `displayFailed`
    // without a later `hidden`.
    if (fill == Fill::Placeholder && !Contain(present)) return Report(ad, &Events::displayFailed);
    showing_ = ad;
    Report(ad, &Events::displayed);
    PayRevenue(format,
               {revenuePerAd, "Placeholder", unit, placement, rewarded ? "REWARDED" : "INTERSTITIAL"});
}

void MediationStandIn::ClickAd() {
    if (showing_) Report(*showing_, &Events::clicked);
}

void MediationStandIn::FinishAd() {
    if (showing_ && showing_->format == AdFormat::Rewarded) Report(*showing_, &Events::rewardEarned);
    CloseAd();
}

void MediationStandIn::CloseAd() {
    placeholder_.Destroy();
    // Emptied as it is read, so closing twice reports `hidden` once.
    if (const auto ad = std::exchange(showing_, std::nullopt)) Report(*ad, &Events::hidden);
}

void MediationStandIn::PayRevenue(AdFormat format, Revenue revenue) {
    Later([=, this] { On(format).revenuePaid(revenue); });
}

void MediationStandIn::Report(const Ad& ad, Signal<const std::string&> Events::*event) {
    Later([=, this] { (On(ad.format).*event)(ad.unit); });
}

}  // namespace brisko
