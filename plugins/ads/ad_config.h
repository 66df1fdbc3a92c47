// How strongly each ad network should be used. The tables are stored; until they are, they come from the
// plug-in configuration.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "framework/core/singleton.h"

namespace brisko::Adaptix {

struct AdsPluginInfoBase;

class AdConfig : public Singleton<AdConfig> {
public:
    // Networks in their order. A table holds only weights above 0.
    using Weights = std::vector<std::pair<std::string, int>>;

    static constexpr const char* AdGlobalKey = "ad/global";
    static constexpr const char* InterstitialKey = "ad/globalinterstitial";
    static constexpr const char* OfferwallKey = "ad/globalofferwall";

    void ReloadConfigs();
    // Stores all three tables.
    void SyncAdConfig() const;

    const Weights& GetAdWeight() const { return rewarded_; }
    const Weights& GetInterstitialWeight() const { return interstitial_; }
    const Weights& GetOfferwallWeight() const { return offerwall_; }
    // These give 0 for what they do not know.
    int GetAdWeightByPluginName(std::string_view name) const;
    int GetInterstitialWeightByPluginName(std::string_view name) const;
    float GetEcpmFloorByAdPlacementID(const std::string& placement) const;

    // Without a weight above 0, nothing changes.
    void UpdateAdConfig(const Weights& weights) { Update(rewarded_, weights); }
    void UpdateInterstitialConfig(const Weights& weights) { Update(interstitial_, weights); }
    void UpdateOfferwallConfig(const Weights& weights) { Update(offerwall_, weights); }

    void ProcessEcpmInfo(const AdsPluginInfoBase& record);

private:
    friend Singleton;
    AdConfig() { ReloadConfigs(); }

    void Reload(Weights& table, const char* key, std::span<const char* const> networks,
                int AdsPluginInfoBase::*weight);
    void Update(Weights& table, const Weights& weights);

    Weights rewarded_, interstitial_, offerwall_;
    // By placement. Not stored, so known only in a run that built a table from the configuration.
    std::map<std::string, float> floors_;
};

}  // namespace brisko::Adaptix
