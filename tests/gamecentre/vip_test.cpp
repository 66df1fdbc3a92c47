/*
 * Pins down how the time left of a membership is put into words, and what the VIP page shows to a
 * member and to a non-member. The first test calls the text function alone with fixed moments. The
 * other two go through the simulated server, the module that holds the status and the page that
 * displays it. The page needs a status before it can open, so both let the session go idle before
 * the Open that has to succeed.
 */
#include "gamecentre/tables/vip_reward_config.h"
#include "gamecentre/vip/remaining_time.h"
#include "gamecentre/vip/vip_module.h"
#include "gamecentre/vip/vip_page_context.h"
#include "tests/support/game_centre_test.h"

namespace brisko {
namespace {

using namespace testing;
using namespace std::chrono;

TEST(VipRemainingTime, CountsToTheEndOfTheLastDayInItsLargestUnit) {
    // The day ends at midnight, so at 21:58:30 the date 20270616 has 2 h 1 min 30 s left. Hours
    // are told with their minutes, but days drop the hours and minutes drop the seconds: at
    // 23:58:30 the 90 seconds left read "1 minute". Month 13 with day 99, and 0, are no dates and
    // read like a day gone by.
    const UtcTime evening = sys_days(2027y / June / 16d) + 21h + 58min + 30s;
    const struct {
        uint32_t lastDate;
        UtcTime now;
        const char* text;
    } cases[] = {
        {20270616, evening, "2 hours 1 minute"},
        {20270617, evening - 20min, "1 day"},  // and 2 hours, which are not told
        {20270622, evening, "6 days"},
        {20270616, evening + 2h, "1 minute"},
        {20270616, evening + 2h + 1min + 29s, "1 second"},
        {20270615, evening, "0 seconds"},  // still a member by the server's word, but the day is over
        {20271399, evening, "0 seconds"},
        {0, evening, "0 seconds"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RemainingTimeText(c.lastDate, c.now), c.text)
            << c.lastDate << " at " << c.now.time_since_epoch().count();
}

class Vip : public GameCentreTest {
protected:
    void StartAsMember(int days) {
        StartGameCentre();
        server.MakeVip(days);
        VipModule::Instance().Init();
        RunUntilIdle();
    }
    static std::string Text(std::string_view path) {
        return TextOf(InPage("UIVipTitle/VipNode/" + std::string(path)));
    }
};

TEST_F(Vip, AMemberClaimsTheGrantOnceAndIsToldOfTomorrow) {
    StartAsMember(3);
    const uint64_t coins = server.GetPlayer().coins;
    VipPageContext::Open();
    Settle();
    EXPECT_TRUE(InPage("UIVipTitle/VipNode/VipBg").IsActiveSelf());
    EXPECT_THAT(Text("UntilTimeText"), Eq("Remaining valid time: 2 days"));
    EXPECT_THAT(TextOf(InPage("UIVipMessage/DescText")), EndsWith("every day"));
    const Node receive = InPage("UIVipMessage/ReceiveButton");
    EXPECT_TRUE(receive.Find("RedPoint").IsActiveSelf());
    Screenshot("vip_member");

    Click(receive);
    // Nothing runs between the two clicks, so the button itself has to swallow the second one; the
    // server must see a single request and pay a single grant.
    Click(receive);
    RunUntilIdle();
    EXPECT_EQ(server.Count("CGetPerDayBriskoCoin"), 1u);
    const auto& grant = Config::VipReward::VipRewardConfigManager::Instance();
    EXPECT_EQ(server.GetPlayer().coins, coins + grant.BriskoCoinReward().quantity);
    EXPECT_EQ(TextOf(InDialog("__RewardGroup").Children().at(0).Find("__NumText")),
              fmt::format("x{}", grant.BriskoCoinReward().quantity));
    // Removes the topmost dialog, the reward just checked, before the page beneath it is read
    // again.
    Ui().TopPage()->dialogContextList.back()->Destroy();
    EXPECT_FALSE(receive.IsActiveSelf());
    EXPECT_THAT(TextOf(InPage("UIVipMessage/DescText")), EndsWith("tomorrow"));
}

TEST_F(Vip, TheOpeningWaitsForAStatusAndANonMemberSeesNoGrant) {
    StartGameCentre();
    // No status has been fetched yet, so both taps end in the tip and share one request to the
    // server.
    for (int tap = 0; tap < 2; ++tap) VipPageContext::Open();
    EXPECT_EQ(Tip(), "Waiting for vip data...");
    RunUntilIdle();
    EXPECT_EQ(server.Count("CGetVipStatus"), 1u);
    EXPECT_NE(Ui().TopPage()->config.contextName, "VipPageContext") << "it does not open by itself";

    // A table that lacks the spin-coin row grants none.
    Config::VipReward::VipRewardConfigManager::Instance().TryParse(
        R"({"vip_reward":[{"id":1,"rewardType":1,"quantity":100}]})");
    // The status is there by now, so this Open shows the page. The table above has no spin-coin
    // row, which must read as a grant of 0 spin coins in the description.
    VipPageContext::Open();
    Settle();
    EXPECT_EQ(Text("UntilTimeText"), "You are not a member");
    EXPECT_TRUE(InPage("UIVipTitle/VipNode/NotVipBg").IsActiveSelf());
    EXPECT_FALSE(InPage("UIVipMessage/ReceiveButton").IsActiveSelf());
    EXPECT_THAT(TextOf(InPage("UIVipMessage/DescText")), HasSubstr(">0</color> <sprite name=TMP_SpinCoin>"));
    Screenshot("vip_non_member");
}

}  // namespace
}  // namespace brisko
