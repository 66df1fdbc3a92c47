// The Firebase wrapper: analytics events, and the milestones that ad revenue passes.
#pragma once

#include <array>

#include "plugins/core/providers.h"

namespace brisko::Adaptix {

class FirebasePlugin final : public IDataStatProvider {
public:
    // Revenue since the last event, which fires at the threshold.
    static constexpr const char* TAICHI_AC_30_AD_REVENUE_KEY = "taichi_ac_30_ad_revenue";
    static constexpr const char* TAICHI_AC_30_AD_REVENUE_EVENT = "Total_Ads_Revenue_001";
    static constexpr float TAICHI_AC_30_AD_REVENUE_THRESHOLD = 0.01f;

    // Revenue of the local day, with one event for each remote threshold.
    static constexpr const char* TAICHI_AC_25_AD_REVENUE_KEY = "taichi_ac_25_ad_revenue_per_day";
    static constexpr const char* TAICHI_AC_25_DATE_KEY = "taichi_ac_25_ad_revenue_date";
    static constexpr std::array TAICHI_AC_25_AD_REVENUE_EVENTS = {
        "AdLTV_OneDay_Top10Percent", "AdLTV_OneDay_Top20Percent", "AdLTV_OneDay_Top30Percent",
        "AdLTV_OneDay_Top40Percent", "AdLTV_OneDay_Top50Percent"};

    // Firebase is ready some frames later, when FirebaseState says so.
    void Initialize() override;
    void DisposePlugin(std::string_view) override { m_PluginDefine = {}; }

    void TrackEvent(const std::string& eventId, int64_t secondsInUTC, const std::string& info) override;
    // In US dollars.
    void TrackAdRevenue(double revenue, const std::string& network, const std::string& adUnit,
                        const std::string& placement, const std::string& adFormat);

    std::string GetTrackeeID() override { return "firebase"; }
    std::string GetTrackerUrl(const std::string&) override { return {}; }

private:
    static void AddToRunningTotal(double revenue);
    static void AddToDayTotal(double revenue);
};

}  // namespace brisko::Adaptix
