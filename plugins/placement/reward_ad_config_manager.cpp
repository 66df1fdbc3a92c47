/*
 * Parses the rewarded-ad JSON into a table of its own and moves it in only when that succeeds.
 */
#include "plugins/placement/reward_ad_config_manager.h"

#include "framework/core/debug_util.h"
#include "platform/base/json.h"

namespace brisko::Corvane::Config::RewardAd {

void RewardAdConfigManager::InitConfig(std::string_view configJson) {
    if (configJson.empty()) return DebugUtil::LogError("Load Configs/RewardAdConfig/rewardad error!");
    auto table = ParseJsonAs<RewardAdTable>(configJson);
    if (!table) throw JsonMismatch("the text is not a rewarded-ad table");
    // The cast limits the assignment to the table part.
    static_cast<RewardAdTable&>(*this) = std::move(*table);
}

}  // namespace brisko::Corvane::Config::RewardAd
