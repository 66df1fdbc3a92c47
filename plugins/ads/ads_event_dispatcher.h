// The hub that carries the ad providers' reports to the facade. Main thread only.
#pragma once

#include "platform/base/signal.h"
#include "plugins/ads/ads_unit_define.h"
#include "session/social/sdk_error.h"

namespace brisko::Adaptix {

// An error may be null.
struct AdsEventDispatcher {
    void ProcessAdsLoaded(const AdsUnit& unit, const SDKError* error) const { onAdsLoadFinish(unit, error); }
    void ProcessAdsAvailabilityChanged(const AdsUnit& unit, bool state) const {
        onAdsAvailabilityChanged(unit, state);
    }
    void ProcessAdsImpression(const AdsUnit& unit) const { onAdsImpression(unit); }
    void ProcessAdsWatched(const AdsUnit& unit) const { onAdsWatched(unit); }
    // With an error, the ad was never seen and no "watched" follows.
    void ProcessAdsPlayFinished(const AdsUnit& unit, const SDKError* error) const {
        onAdsPlayFinish(unit, error);
    }
    void ProcessAdsClick(const AdsUnit& unit) const { onAdsClick(unit); }

    Signal<const AdsUnit&, const SDKError*> onAdsLoadFinish, onAdsPlayFinish;
    Signal<const AdsUnit&, bool> onAdsAvailabilityChanged;
    Signal<const AdsUnit&> onAdsImpression, onAdsWatched, onAdsClick;
};

}  // namespace brisko::Adaptix
