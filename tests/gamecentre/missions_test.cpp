#include "session/storage/storage_mission.h"
#include "tests/gamecentre/task_tab_test.h"

namespace brisko {
namespace {

using namespace testing;
using Missions = TaskTabTest;

// A level won while offline counts once the list comes: the server is told, and the reward can be claimed.
TEST_F(Missions, ACounterThatReachedItsTargetOfflineIsReportedAndPaid) {
    StartSession();
    auto& storage = Block<StorageMission>();
    // The server numbers its days from 1.
    storage.DailyMissionTag.Set(static_cast<uint32_t>(kStartUnixMs / kDayMs + 1));
    storage.DailyProgressDict.Set("daily_levels", 3);
    StartModules();
    EXPECT_THAT(Received<pb::CMissionComplete>(),
                ElementsAre(Property(&pb::CMissionComplete::mission_id, "daily_levels")));
    OpenTaskTab();
    Click(InTab("AvatarGroup/ButtonMission"));
    Advance(1);
    Click(MissionCell("levels").Find("ClaimButton"));
    RunUntilIdle();
    EXPECT_EQ(server.Count("COpenMissionGift"), 1u);
    ExpectWalletIsTheServers("the claim");
}

TEST_F(Missions, AnEmptyListSaysSo) {
    server.SetConfig("config_mission", R"({"mission": []})");
    StartModules();
    OpenTaskTab();
    EXPECT_TRUE(InContent("TaskGroup/UIMission/__EmptyText").IsActiveInHierarchy());
    EXPECT_TRUE(InContent("TaskGroup/UIMission/__Content").Children().empty());
}

}  // namespace
}  // namespace brisko
