/*
 * Checks how the game's tables are parsed and how copies from the server replace the packaged
 * ones. The first test feeds text straight to one table's manager. The second goes through
 * RemoteConfigManager, whose Init requests the tables and whose OnConfigShouldReady ends the wait
 * for them.
 */
#include "gamecentre/tables/avatar_config.h"
#include "gamecentre/tables/mission_config.h"
#include "gamecentre/tables/remote_config_manager.h"
#include "gamecentre/tables/spin_config.h"
#include "gamecentre/tables/vip_reward_config.h"
#include "gamecentre/tables/waterfall_config.h"
#include "tests/support/session_test.h"

namespace brisko {
namespace {

using namespace Config;
using Tables = SessionTest;

TEST_F(Tables, ATableIsReplacedWholeOrNotAtAll) {
    auto& wheel = Spin::SpinConfigManager::Instance();
    // Both rows have display 1. The list keeps the two of them while the dictionary keeps the
    // later one, so its param is 6. The unknown field x does no harm.
    ASSERT_TRUE(
        wheel.TryParse(R"({"display_first_day":[{"display":1,"param":5},{"display":1,"param":6,"x":0}]})"));
    EXPECT_EQ(wheel.SpinDisplayFirstDayList.size(), 2u);
    EXPECT_EQ(wheel.SpinDisplayFirstDayDictionary.at(1).param, 6);
    EXPECT_TRUE(wheel.SpinDisplayOtherDayList.empty());

    // In the last text the first table is valid and empty, and only the second is wrong. Applying
    // tables one by one would leave 0 rows here instead of 2.
    for (const char* bad :
         {"", "{", "[]", R"({"display_first_day":[],"display_other_day":[{"param":"many"}]})"}) {
        EXPECT_FALSE(wheel.TryParse(bad)) << bad;
        EXPECT_EQ(wheel.SpinDisplayFirstDayList.size(), 2u) << bad;
    }
}

TEST_F(Tables, ARemoteCopyWinsOnlyWhenItParsesAndComesInTime) {
    server.SetConfig("config_vip_reward", R"({"vip_reward":[{"id":1,"quantity":777}]})");
    server.SetConfig("config_waterfall", "rubbish");
    server.SetConfig("config_mission", R"({"mission":[]})");
    StartSession();
    auto& tables = RemoteConfigManager::Instance();
    EXPECT_TRUE(tables.IsFinished());
    tables.Init();
    // A second Init while the first is under way sends nothing more: the count below stays at 7.
    tables.Init();
    EXPECT_FALSE(tables.IsFinished());
    RunUntilIdle();

    EXPECT_TRUE(tables.IsFinished());
    EXPECT_EQ(server.Count("CGetConfig"), 7u);
    EXPECT_EQ(VipReward::VipRewardConfigManager::Instance().BriskoCoinReward().quantity, 777);
    // The remote table has only row 1, and the missing reward reads as quantity 0.
    EXPECT_EQ(VipReward::VipRewardConfigManager::Instance().SpinCoinReward().quantity, 0);
    // Text that doesn't parse leaves the packaged rows in place, whereas the valid but empty
    // mission table does replace its own.
    EXPECT_FALSE(Waterfall::WaterfallConfigManager::Instance().WaterfallList.empty());
    EXPECT_FALSE(Avatar::AvatarConfigManager::Instance().AvatarList.empty());
    EXPECT_TRUE(Misson::MissionConfigManager::Instance().MissionList.empty());
    // The server's way to say "use the packaged one" is an empty text, which is no error.
    EXPECT_TRUE(Logged("config_sign: use local config"));
    EXPECT_FALSE(Logged("No text for"));

    Restart();
    StartSession();
    RemoteConfigManager::Instance().Init();
    // Called before RunUntilIdle, so the wait ends with the requests still unanswered. The empty
    // mission table then comes too late to be used.
    RemoteConfigManager::Instance().OnConfigShouldReady();
    RunUntilIdle();
    EXPECT_FALSE(Misson::MissionConfigManager::Instance().MissionList.empty())
        << "a late answer replaced the table";
}

}  // namespace
}  // namespace brisko
