// A player who comes back day after day, across the end of a month, and taps everything twice.
#include "gamehost/bridge/corvane_bridge.h"
#include "tests/gamecentre/task_tab_test.h"

namespace brisko {
namespace {

using namespace std::chrono;
using namespace testing;

// Plays one long session over three server days. The helpers act through taps as a player would,
// and most steps end by comparing the wallet with the server, so a reward paid twice or not at all
// is noticed at the step that caused it.
class TaskDays : public TaskTabTest {
protected:
    // Monday 2026-06-29, 10:00 UTC.
    static constexpr int64_t kMondayMs = kStartUnixMs + 12 * kDayMs - 2 * 3'600'000;

    // Set in the constructor, so the clock is already on the 29th when the modules start.
    TaskDays() { clock->SetUnixMs(kMondayMs); }

    static Date Today() { return ServerToday(); }

    // To just after the next midnight, as the heartbeat keeps the server's clock.
    void PassMidnight() {
        // The division drops the part of the day already gone: from 10:00 on the 29th it gives
        // 00:00 on the 30th.
        const int64_t midnight = (server.Time() / kDayMs + 1) * kDayMs;
        // Stops 20 seconds short, so that the bag request gives the client a time on the old day.
        // The 30 seconds that follow then cross midnight with the client running, as they would
        // for a player who stays on the page.
        clock->SetUnixMs(midnight - 20'000);
        WalletModule::Instance().RequestSynchBag();
        RunUntilIdle();
        Advance(30, 0.5);
        RunUntilIdle();
        Advance(1.5, 0.5);
        RunUntilIdle();
        Settle();
    }

    // No answer is let in between the taps, so the second one lands while the first tap's request
    // may still be open.
    void DoubleClick(const Node& node) {
        Click(node);
        Click(node);
        RunUntilIdle();
    }

    // An ASSERT that fails in here leaves only this helper, and the test goes on with its next
    // step.
    void SignInToday(const std::string& step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(DayCell(Today()).IsActiveInHierarchy());
        Click(InTab("AvatarGroup/ButtonSignin"));
        // Gives the glide to the calendar time to end before the cell is tapped.
        Advance(1);
        // Counted just before the taps, as the helper runs on several days and the total keeps
        // growing.
        const size_t before = server.Count("CSignIn");
        DoubleClick(DayCell(Today()));
        EXPECT_EQ(server.Count("CSignIn"), before + 1) << step;
        EXPECT_TRUE(SignInModule::Instance().IsSigned(Today())) << step;
        EXPECT_TRUE(DayCell(Today()).Find("Signed").IsActiveSelf()) << step;
        ExpectWalletIsTheServers(step);
    }

    // A spin from the tab's wheel, which goes on in the dialog.
    void Spin(uint32_t award) {
        // The award is fixed on the server before the tap, because the server decides it when the
        // spin is requested.
        server.EditKnobs([award](Knobs& knobs) { knobs.riggedAward = award; });
        // Without a dialog the tab is first brought back to its top, since earlier steps may have
        // scrolled the wheel away. With one open, the spin starts from the dialog's own button.
        if (!WheelDialog()) {
            Tab().JumpTo("");
            Click(InContent("WheelGroup/UIWheel/Wheel/SpinButton"));
        } else {
            Click(WheelDialog()->View().Find("UIWheel/Wheel/SpinButton"));
        }
        const auto dialog = WheelDialog();
        ASSERT_TRUE(dialog);
        // A tap while the wheel turns. It must not cost a second spin, which the caller checks by
        // the number of CSpin requests.
        Click(dialog->View().Find("UIWheel/Wheel/SpinButton"));
        SpinToRest();
    }
};

TEST_F(TaskDays, EveryStepPaysOnceAndTheWalletFollowsTheServer) {
    StartModules();
    OpenTaskTab();

    SignInToday("sign in on the 29th");

    // Goes through sys_days because a calendar date has no arithmetic in days; this also carries
    // over the start of a month.
    const Date yesterday = sys_days(Today()) - days(1);
    const uint32_t price = SignInModule::Instance().SignInDays().make_up_use_coin();
    // A price of 0 would make the text check below nearly meaningless, since many texts contain a
    // 0.
    ASSERT_GT(price, 0u);
    Click(DayCell(yesterday));
    EXPECT_THAT(TextOf(InDialog("Dialog/Content/DescText")), HasSubstr(std::to_string(price)));
    Click(InDialog("Dialog/Content/DoubleButton/OKBtn"));
    RunUntilIdle();
    EXPECT_EQ(server.Count("CSignInMakeUp"), 1u);
    EXPECT_TRUE(SignInModule::Instance().IsSigned(yesterday));
    EXPECT_EQ(Tip(), "Make up success");
    ExpectWalletIsTheServers("make up the 28th");

    Click(InContent("SignGroup/UISignInBig/UISignInPrize/Boxes/UISignInPrizeBox01"));
    // Two quick taps on the claim button must open the gift once.
    DoubleClick(InDialog("ImagePopButton/ClaimButton"));
    EXPECT_EQ(server.Count("COpenSignInGift"), 1u);
    EXPECT_EQ(Animator(InContent("SignGroup/UISignInBig/UISignInPrize/Boxes/UISignInPrizeBox01"))
                  .GetInteger("state"),
              2);
    ExpectWalletIsTheServers("open the first box");
    Screenshot("task_tab_sign_in");

    // The game reports its levels through the bridge, as a page does.
    for (int level = 0; level < 3; ++level)
        CorvaneBridge::notifyAction(*BridgeMessage::Parse("home://notifyaction?type=PassLevel"));
    RunUntilIdle();
    EXPECT_THAT(Received<pb::CMissionComplete>(),
                Contains(Property(&pb::CMissionComplete::mission_id, "daily_levels")));
    Click(InTab("AvatarGroup/ButtonMission"));
    Advance(1);
    // Three passed levels have completed the mission, so its row now offers the claim.
    const Node levels = MissionCell("levels");
    ASSERT_TRUE(levels.Find("ClaimButton").IsActiveSelf());
    DoubleClick(levels.Find("ClaimButton"));
    EXPECT_EQ(server.Count("COpenMissionGift"), 1u);
    Click(InDialog("Bottom/OKButton"));
    // The row is looked up again, so the check holds whether or not the list was rebuilt after the
    // claim.
    EXPECT_TRUE(MissionCell("levels").Find("GreyButton").IsActiveSelf());
    Screenshot("task_tab_missions");
    ExpectWalletIsTheServers("claim a mission");

    Spin(1);
    Screenshot("wheel_dialog_won_coins");
    EXPECT_EQ(server.Count("CSpin"), 1u) << "a tap on the turning wheel spends nothing";
    ExpectWalletIsTheServers("win coins");
    // The dialog has a coin counter of its own, which must agree with the server as well.
    EXPECT_EQ(TextOf(WheelDialog()->View().Find("CurrencyGroup/Briskocoin/__BriskocoinText")),
              std::to_string(server.GetPlayer().coins));

    // The dialog is still open from the last spin, so this one starts inside it.
    Spin(4);
    EXPECT_TRUE(VipModule::Instance().IsVip());
    EXPECT_TRUE(WheelDialog()->View().Find("CurrencyGroup/__VipImage").IsActiveSelf());
    ExpectWalletIsTheServers("win VIP");
    // The dialog lies over the tab and has to go before the header can be tapped.
    Click(WheelDialog()->View().Find("CloseButton"));
    EXPECT_FALSE(WheelDialog());

    ASSERT_TRUE(InTab("AvatarGroup/ButtonVip").IsActiveSelf());
    Click(InTab("AvatarGroup/ButtonVip"));
    // The page asks the server for the member's state first.
    ASSERT_TRUE(RunUntil([&] { return InPage("UIVipMessage/ReceiveButton").IsActiveInHierarchy(); }));
    DoubleClick(InPage("UIVipMessage/ReceiveButton"));
    EXPECT_EQ(server.Count("CGetPerDayBriskoCoin"), 1u);
    ExpectWalletIsTheServers("claim the VIP grant");
    Click(InDialog("Bottom/OKButton"));
    Ui().BackPage();
    Settle();

    // Tuesday: new daily missions, and another day to sign.
    const size_t lists = server.Count("CGetMissionList");
    PassMidnight();
    EXPECT_GT(server.Count("CGetMissionList"), lists);
    // Monday's three levels no longer count once the new list has arrived.
    EXPECT_EQ(MissionModule::Instance().GetMissionProgress("daily_levels", 0), 0);
    EXPECT_TRUE(DayCell(Today()).Find("Sign").IsActiveSelf());
    SignInToday("sign in on the 30th");
    // The dialog was closed on Monday, so this spin opens it again from the tab.
    Spin(0);
    ExpectWalletIsTheServers("spin on the 30th");
    Click(WheelDialog()->View().Find("CloseButton"));

    // Wednesday, the 1st: a new month starts the calendar and its boxes afresh.
    const size_t months = server.Count("CGetSignInDays");
    PassMidnight();
    EXPECT_EQ(unsigned(Today().month()), 7u);
    EXPECT_GT(server.Count("CGetSignInDays"), months);
    // The 28th, 29th and 30th were signed, yet none of them counts towards July.
    EXPECT_EQ(SignInModule::Instance().GetTotalSignedDays(), 0u);
    EXPECT_EQ(TextOf(InContent("SignGroup/UISignInBig/UISignInState/TextMonth")), "July");
    SignInToday("sign in on the 1st");
    Click(InContent("SignGroup/UISignInBig/UISignInPrize/Boxes/UISignInPrizeBox01"));
    DoubleClick(InDialog("ImagePopButton/ClaimButton"));
    // The total covers the whole session: June's first box and now July's, which a single signed
    // day opens.
    EXPECT_EQ(server.Count("COpenSignInGift"), 2u);
    ExpectWalletIsTheServers("open July's first box");
}

}  // namespace
}  // namespace brisko
