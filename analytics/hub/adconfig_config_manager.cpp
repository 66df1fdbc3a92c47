/*
 * Loads the ad tables from a group's text or, failing that, from the packaged JSON. InitConfig
 * tries the hub's text first; TryParseJsonData checks that all tables are there and reads them
 * into a scratch tuple, which replaces the old one only when every table fits. SetLoaded then
 * records which group the data stands for. HasGroup answers from the packaged rules alone, which
 * it reads on first need.
 */
#include "analytics/hub/adconfig_config_manager.h"

#include "analytics/hub/config_hub_util.h"
#include "platform/engine/resources.h"

namespace brisko {
namespace {

// A missing file becomes an empty text, which TryParseJsonData turns down.
std::string ReadPackaged() { return Resources::Read("Config/UserGroup/adconfig.json").value_or(""); }

void ReportBadPackage() { ConfigHubUtil::E("Load Configs/UserGroup/adconfig error!"); }

struct RulesSheet {
    std::vector<adconfig::Rules> rules;

    void Members(auto&& member) { member("rules", rules); }
};

}  // namespace

std::vector<std::string> adconfigConfigManager::SubModules() const {
    return {"Common", "ConfigRewardAd", "ConfigInterstitialAd", "Bonus", "Country"};
}

bool adconfigConfigManager::CheckTable(const Json& table) const {
    return std::ranges::all_of(SubModules(),
                               [&](const std::string& name) { return table.contains(ToLower(name)); });
}

bool adconfigConfigManager::TryParseJsonData(const std::string& text) {
    if (text.empty()) return false;
    const auto document = ParseJson(text);
    if (!document || !CheckTable(*document)) {
        ConfigHubUtil::E("the text of {} is no JSON object with all its tables", Guid());
        return false;
    }
    try {
        const std::vector<std::string> names = SubModules();
        auto name = names.begin();
        Tables parsed;
        // The comma fold runs left to right, so the first name goes with the first tuple element.
        // Reordering SubModules without Tables would read rows into the wrong type.
        std::apply([&](auto&... table) { (ReadJson(document->at(ToLower(*name++)), table), ...); }, parsed);
        tables_ = std::move(parsed);
        return true;
    } catch (const JsonMismatch& mismatch) {
        ConfigHubUtil::E("{}", mismatch.what());
        return false;
    }
}

void adconfigConfigManager::InitConfig(std::optional<MetaData> metaData, const std::string& jsonData) {
    if (metaData && TryParseJsonData(jsonData)) return SetLoaded(*metaData, true);
    if (!TryParseJsonData(ReadPackaged())) return ReportBadPackage();
    // The metadata comes from the pin if there is one: with a pin on group 7 and no usable text,
    // the packaged tables are reported as group 7, not remote.
    SetLoaded(GetMetaDataCached().value_or(GetMetaDataDefault()), false);
}

bool adconfigConfigManager::HasGroup(int groupId) {
    // Rules that failed to load stay empty, so the next call reads the file again.
    if (rules_.empty()) {
        if (auto sheet = ParseJsonAs<RulesSheet>(ReadPackaged())) {
            rules_ = std::move(sheet->rules);
        } else {
            ReportBadPackage();
        }
    }
    return std::ranges::find(rules_, groupId, &adconfig::Rules::groupId) != rules_.end();
}

}  // namespace brisko
