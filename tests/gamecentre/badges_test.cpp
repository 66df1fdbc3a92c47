/*
 * Sets counts in the shared badge tree by path and checks that a bound node is active exactly
 * while the sum below its path is above zero.
 */
#include "gamecentre/badges/red_point_controller.h"
#include "tests/support/engine_test.h"

namespace brisko {
namespace {

using Badges = EngineTest;

TEST_F(Badges, ADotShowsWhileTheLeavesBelowItSumAboveZero) {
    auto& tree = RedPointSystem::Instance();
    tree.SetInvoke(RedPointConst::MissionDaily, 2);
    const Node dot = Node::Create("dot");
    RedPointController::Bind(dot, RedPointConst::Mission);
    EXPECT_TRUE(dot.IsActiveSelf());

    tree.SetInvoke(RedPointConst::MissionWeekly, 1);
    tree.SetInvoke(RedPointConst::Spin, 3);
    // 2 daily, 1 weekly and 3 from Spin. Spin counts for the group but not for Mission, whose dot
    // goes out below while Spin is still 3.
    EXPECT_EQ(tree.GetRedPointNode(RedPointConst::MissionGroup)->PointNum(), 6);
    tree.SetInvoke(RedPointConst::MissionDaily, 0);
    EXPECT_TRUE(dot.IsActiveSelf());
    tree.SetInvoke(RedPointConst::MissionWeekly, 0);
    EXPECT_FALSE(dot.IsActiveSelf());

    RedPointController::Bind(dot, RedPointConst::Vip);
    // Another branch, inner nodes and a path below a leaf must all leave the dot for Vip unlit.
    for (const char* path : {"Main.MissionGroup.Mission.Daily", "Main.MissionGroup.Vip", "Main",
                             "Main.MissionGroup.Vip.Claim.X"}) {
        tree.SetInvoke(path, 5);
        EXPECT_FALSE(dot.IsActiveSelf()) << path;
    }
    EXPECT_FALSE(tree.GetRedPointNode(RedPointConst::Mission)->HasCallbacks()) << "left when bound again";

    dot.Destroy();
    Step();
    EXPECT_FALSE(tree.GetRedPointNode(RedPointConst::Vip)->HasCallbacks()) << "left with its node";
    tree.SetInvoke(RedPointConst::VipClaim, 1);
    // Counting goes on although no node listens any more.
    EXPECT_EQ(tree.GetRedPointNode(RedPointConst::Vip)->PointNum(), 1);
}

}  // namespace
}  // namespace brisko
