/*
 * Keeps the weight tables for rewarded, interstitial and offerwall ads, and the price floors of
 * placements. Each table comes from storage if a readable one is there, and otherwise from the
 * plug-in records, which also supply the floors. Reloading then stores the result, so later
 * reloads read that instead of the plug-in weights. Updates replace a whole table and store all
 * three again.
 */
#include "plugins/ads/ad_config.h"

#include "framework/core/debug_util.h"
#include "framework/util/utils.h"
#include "platform/base/json.h"
#include "plugins/config/plugins_info_manager.h"
#include "plugins/core/constants.h"

namespace brisko::Adaptix {
namespace {

using Weights = AdConfig::Weights;

constexpr std::array kVideoNetworks = {Constants::Admob,     Constants::Chartboost, Constants::IronSource,
                                       Constants::EngineAds, Constants::AdColony,   Constants::Audience,
                                       Constants::AppLovin};
constexpr std::array kOfferwallNetworks = {Constants::Tapjoy, Constants::IronSource};

// Nothing when no table is stored or the stored one can't be read.
std::optional<Weights> ReadStored(const char* key) try {
    const std::string text = Utils::ReadFromLocal(key);
    // A missing table is normal and is not logged, unlike one that can't be read.
    if (text.empty()) return std::nullopt;
    const auto stored = ParseJson(text);
    if (!stored || !stored->is_object()) throw JsonMismatch("not a JSON object");
    Weights weights;
    for (const auto& [network, weight] : stored->items())
        ReadJson(weight, weights.emplace_back(network, 0).second);
    return weights;
} catch (const std::exception& error) {
    DebugUtil::LogError("The ad weights in {} can't be read: {}", key, error.what());
    return std::nullopt;
}

void Store(const char* key, const Weights& table) {
    Utils::SaveToLocal(key, JsonText(Json::object_t(table.begin(), table.end())));
}

// Works on a copy, so `table` stays untouched when no weight is above 0. Weights of 3, 0 and -1
// leave just the entry with 3.
bool ReplaceWithPositive(Weights& table, Weights weights) {
    std::erase_if(weights, [](const auto& entry) { return entry.second <= 0; });
    if (weights.empty()) return false;
    table = std::move(weights);
    return true;
}

int WeightOf(const Weights& table, std::string_view name) {
    const auto found = std::ranges::find(table, name, &Weights::value_type::first);
    return name.empty() || found == table.end() ? 0 : found->second;
}

}  // namespace

void AdConfig::ReloadConfigs() {
    // Rewarded and offerwall tables read the same field, so a network listed for both gets the
    // same configured weight in each.
    Reload(rewarded_, AdGlobalKey, kVideoNetworks, &AdsPluginInfoBase::adsWeight);
    Reload(interstitial_, InterstitialKey, kVideoNetworks, &AdsPluginInfoBase::interstitialWeight);
    Reload(offerwall_, OfferwallKey, kOfferwallNetworks, &AdsPluginInfoBase::adsWeight);
    // Must come last: it writes all three tables, and would otherwise overwrite stored ones not
    // yet read.
    SyncAdConfig();
}

void AdConfig::Reload(Weights& table, const char* key, std::span<const char* const> networks,
                      int AdsPluginInfoBase::*weight) {
    if (const auto stored = ReadStored(key)) {
        // A stored table without a positive weight leaves `table` as it was and does not fall back
        // on the plug-ins.
        ReplaceWithPositive(table, *stored);
        return;
    }
    table.clear();
    const auto& plugins = PluginsInfoManager::Instance();
    for (const char* network : networks) {
        const auto* record =
            plugins.UsePlugin(network) ? plugins.GetPluginConfig<AdsPluginInfoBase>(network) : nullptr;
        if (!record || record->*weight <= 0) continue;
        table.emplace_back(network, record->*weight);
        // The address tells the tables apart, so callers must pass the member itself. A network
        // skipped above adds no floors.
        if (&table != &offerwall_) ProcessEcpmInfo(*record);
    }
}

void AdConfig::ProcessEcpmInfo(const AdsPluginInfoBase& record) {
    for (const auto& [placement, text] : record.AndroidInterstitialPlacementsWithEcpmFloor) {
        if (const auto floor = ParseNumber<float>(text)) {
            floors_[placement] = *floor;
        } else {
            // A bad value skips just this placement, and a floor it already had stays.
            DebugUtil::LogError("placement {0} ecpm value format error. value is {1}. error is {2}",
                                placement, text, "not a number");
        }
    }
}

void AdConfig::SyncAdConfig() const {
    Store(AdGlobalKey, rewarded_);
    Store(InterstitialKey, interstitial_);
    Store(OfferwallKey, offerwall_);
}

// Networks absent from `weights` are dropped, not kept: A 3 and B 2, updated with A 5, leaves A
// alone.
void AdConfig::Update(Weights& table, const Weights& weights) {
    if (ReplaceWithPositive(table, weights)) SyncAdConfig();
}

int AdConfig::GetAdWeightByPluginName(std::string_view name) const { return WeightOf(rewarded_, name); }
int AdConfig::GetInterstitialWeightByPluginName(std::string_view name) const {
    return WeightOf(interstitial_, name);
}

// A result of 0 can mean an unknown placement or a floor of 0.
float AdConfig::GetEcpmFloorByAdPlacementID(const std::string& placement) const {
    return !placement.empty() && floors_.contains(placement) ? floors_.at(placement) : 0;
}

}  // namespace brisko::Adaptix
