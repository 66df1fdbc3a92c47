/*
 * Keeps a daily count of rewarded ads in StorageCommon and reports its milestones to Facebook and
 * to the analytics.
 */
#include "plugins/placement/reward_watch_count.h"

#include "analytics/events/bi_manager.h"
#include "framework/util/utils.h"
#include "platform/services/facebook_sdk.h"
#include "session/storage/storage_common.h"
#include "session/storage/storage_manager.h"

namespace brisko {
namespace {

struct Milestone {
    int count;
    const char* event;
    int bit;
};
// Each milestone owns one bit of the stored stage state, so the bits must stay distinct.
constexpr Milestone kMilestones[] = {{15, "RV_DIDREWARD_STAGE_1", 0x1},
                                     {20, "RV_DIDREWARD_STAGE_2", 0x10},
                                     {30, "RV_DIDREWARD_STAGE_3", 0x100},
                                     {50, "RV_DIDREWARD_STAGE_4", 0x1000}};

}  // namespace

void AddRewardWatchCount() {
    auto& common = StorageManager::Instance().GetStorage<StorageCommon>();
    // The first ad after the reset time clears both the count and the stages before it is counted.
    if (common.AdCountResetTime() < Utils::TotalSeconds()) {
        common.AdCountResetTime.Set(Utils::GetTomorrowTimestamp());
        common.AdCountStageState.Set(0);
        common.AdRewardWatchedCount.Set(0);
    }
    common.AdRewardWatchedCount.Set(common.AdRewardWatchedCount() + 1);

    FacebookSdk& facebook = FacebookSdk::Current();
    for (const auto& [count, event, bit] : kMilestones) {
        // At count 20 with state 0x1, only stage 2 is sent and the state becomes 0x11. Because the
        // test is a threshold, a milestone still unmarked is caught up later.
        if (common.AdRewardWatchedCount() < count || common.AdCountStageState() & bit) continue;
        if (facebook.IsInitialized()) facebook.LogAppEvent(event, std::nullopt, Json::object());
        BIManager::Instance().onThirdPartyTracking(event);
        common.AdCountStageState.Set(common.AdCountStageState() | bit);
    }
}

}  // namespace brisko
