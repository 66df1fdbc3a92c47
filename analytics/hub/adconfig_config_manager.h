// The configuration module that holds the ad settings which the hosted games ask for.
#pragma once

#include <tuple>

#include "analytics/hub/adconfig.h"
#include "analytics/hub/config_manager_base.h"
#include "platform/engine/engine.h"

namespace brisko {

class adconfigConfigManager final : public ConfigManagerBase {
public:
    static adconfigConfigManager& Instance() { return Engine::Current().Slot<adconfigConfigManager>(); }
    // Runs after the first scene has loaded.
    static void InitAuto() { Instance().Init(); }

    // The whole table, whatever groups its rows name. The next load replaces its contents.
    template <class Row>
    const std::vector<Row>& GetConfig(CacheOperate op = CacheOperate::None, int64_t cacheDurationMs = -1) {
        PrepareTables(op, cacheDurationMs);
        return std::get<std::vector<Row>>(tables_);
    }

    std::string Guid() const override { return "adconfig"; }
    int VersionMinIOS() const override { return 1; }
    int VersionMinAndroid() const override { return 1; }
    std::vector<std::string> SubModules() const override;
    bool CheckTable(const Json& table) const override;
    bool HasGroup(int groupId) override;
    void InitConfig(std::optional<MetaData> metaData, const std::string& jsonData) override;

private:
    // In the order of SubModules.
    using Tables = std::tuple<std::vector<adconfig::Common>, std::vector<adconfig::ConfigRewardAd>,
                              std::vector<adconfig::ConfigInterstitialAd>, std::vector<adconfig::Bonus>,
                              std::vector<adconfig::Country>>;

    // Replaces all tables or none.
    bool TryParseJsonData(const std::string& text);

    Tables tables_;
    std::vector<adconfig::Rules> rules_;
};

}  // namespace brisko
