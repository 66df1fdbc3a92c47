// The attribution wrapper: sends events and ad revenue, and keeps what is known of the install's origin.
#pragma once

#include <optional>
#include <string>

#include "platform/base/lifetime.h"
#include "platform/services/attribution_sdk.h"
#include "plugins/core/providers.h"

namespace brisko::Adaptix {

struct AdjustConfigInfo;

// Until its start has succeeded it sends nothing and knows no identifiers.
class AdjustPlugin final : public IDataStatProvider, public Lifetime {
public:
    // Throws when the plug-in configuration has no record for it.
    void Initialize() override;
    void DisposePlugin(std::string_view) override { m_PluginDefine = {}; }

    // `info` is a JSON object, whose members become partner parameters.
    void TrackEvent(const std::string& eventName, int64_t secondsInUTC, const std::string& info) override;
    void TrackEventWithToken(const std::string& eventToken);
    // In US dollars.
    void TrackAdRevenue(double revenue, const std::string& network, const std::string& adUnit,
                        const std::string& placement);

    void SetPartnerParameter(const std::string& key, const std::string& value);
    void SetSessionParameter(const std::string& key, const std::string& value);
    void SetPushToken(const std::string& token);

    std::string GetTrackeeID() override { return sdk_ ? sdk_->DeviceId() : ""; }
    std::string GetIdfa() const { return sdk_ ? sdk_->AdvertisingId() : ""; }
    const std::string& GetInviteCode() const { return inviteCode_; }
    const std::optional<Attribution>& GetAdjustAttribution() const { return attributionData_; }

    // The event token of a name, from the configuration or else the tracking table. Empty without one.
    std::string GetTrackerToken(const std::string& trackerName) const;
    std::string GetTrackerUrl(const std::string& name) override;

private:
    void OnAttributionChanged(const Attribution& attribution);

    AttributionSdk* sdk_ = nullptr;
    const AdjustConfigInfo* config_ = nullptr;
    std::string inviteCode_;
    std::optional<Attribution> attributionData_;
};

}  // namespace brisko::Adaptix
