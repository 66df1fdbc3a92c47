// The attribution service where there is none: it remembers what it is told.
#pragma once

#include "platform/services/attribution_sdk.h"
#include "platform/services/stand_in.h"

namespace brisko {

// Sends nothing: calls go to Record with their arguments, and the ids come from public fields.
// Start keeps the options with their callbacks, and ReportAttribution later uses one of them to
// play the service's part, so it has to follow Start to reach the app's handler.
class AttributionStandIn final : public AttributionSdk, public StandIn {
public:
    std::string deviceId;
    std::string advertisingId;
    // What it was started with.
    Options options;

    void ReportAttribution(Attribution attribution) {
        Answer(options.onAttributionChanged, std::move(attribution));
    }

    void Start(Options given) override {
        Record("Start");
        // Replaces the earlier options as a whole, callbacks included, so after a second Start
        // only the new handlers are told.
        options = std::move(given);
    }
    void TrackEvent(const std::string& token, const Parameters& partnerParameters) override {
        Record("TrackEvent", token, partnerParameters);
    }
    void TrackAdRevenue(const AdRevenue& revenue) override {
        Record("TrackAdRevenue", revenue.source, revenue.amount, revenue.currency, revenue.impressions,
               revenue.network, revenue.adUnit, revenue.placement);
    }
    void AddPartnerParameter(const std::string& key, const std::string& value) override {
        Record("AddPartnerParameter", key, value);
    }
    void AddCallbackParameter(const std::string& key, const std::string& value) override {
        Record("AddCallbackParameter", key, value);
    }
    void SetPushToken(const std::string& token) override { Record("SetPushToken", token); }

    std::string DeviceId() const override { return deviceId; }
    std::string AdvertisingId() const override { return advertisingId; }
    // Ends in a slash because a tracker's token is appended directly. The .example domain is
    // reserved, so such a link leads to no real host.
    std::string TrackerBaseUrl() const override { return "https://attribution.example/"; }
};

}  // namespace brisko
