/*
 * Plays the lucky wheel from the click to the rest of its animation and compares the face, the
 * wallet and the dialog with what the simulated server decided. Each test starts the modules
 * before it opens the dialog, because the layout and the balances come from them. Faults and a
 * rigged award on the server choose the outcome of a spin; SpinToRest then lets the wheel finish
 * before results are read.
 */
#include "gamecentre/badges/red_point_system.h"
#include "tests/gamecentre/task_tab_test.h"

namespace brisko {
namespace {

using namespace testing;
using LuckyWheel = TaskTabTest;

// Opens the dialog with spins to spend, straight from the module.
std::shared_ptr<UIWheelDialogContext> OpenWheel() { return UIWheelDialogContext::Open(); }

TEST_F(LuckyWheel, RestsWithThePinOnThePrizeOfEverySlot) {
    // Must cover the eight spins below, one for each slot, since the loop never tops up the
    // balance.
    server.EditKnobs([](Knobs& knobs) { knobs.newPlayerSpinCoins = 20; });
    StartModules();
    const SpinModule::Layout layout = SpinModule::Instance().Cfgs();
    ASSERT_EQ(layout.size(), 8u);
    const auto dialog = OpenWheel();
    const Transform face = dialog->View().Find("UIWheel/Wheel/__Wheel");
    const Transform pin = dialog->View().Find("UIWheel/Wheel").Find("SpinButton");

    for (int slot = 0; slot < 8; ++slot) {
        SCOPED_TRACE(layout[slot].name);
        // The award has to be set before the click, as the server picks the prize when the request
        // reaches it. Taking it from the layout's own entry ties the prize to the slot whose angle
        // is checked next.
        server.EditKnobs([&](Knobs& knobs) { knobs.riggedAward = layout[slot].awardId; });
        Click(dialog->View().Find("UIWheel/Wheel/SpinButton"));
        SpinToRest();
        EXPECT_FLOAT_EQ(face.LocalEulerAngles().z, UIWheel::SlotAngle(slot));
        // The winning icon stands straight above the wheel's middle, under the pin.
        const Vec3 icon = Transform(face.Find(fmt::format("UIWheelCell0{}/__Icon", slot + 1))).Position();
        EXPECT_NEAR(icon.x, pin.Position().x, 1);
        EXPECT_GT(icon.y, pin.Position().y + 100);
        // This prize opens a dialog of its own, which has to be closed before the next round
        // clicks the wheel again.
        if (layout[slot].awardId == 7) {
            EXPECT_TRUE(InDialog("Bottom/OKButton")) << "spins won are shown, not flown";
            Click(InDialog("Bottom/OKButton"));
        }
        ExpectWalletIsTheServers("after the spin");
        EXPECT_EQ(TextOf(dialog->View().Find("CurrencyGroup/Briskocoin/__BriskocoinText")),
                  std::to_string(server.GetPlayer().coins));
    }
    EXPECT_EQ(server.Count("CSpin"), 8u);
}

TEST_F(LuckyWheel, AFailedSpinStopsAtTheTopWithoutPrizeAndHoldsTheDialogTillThen) {
    StartModules();
    const auto dialog = OpenWheel();
    const uint64_t coins = WalletModule::Instance().DiamondInWallet();
    // The server refuses the spin, so the wheel has to come to rest at angle 0 with no coins
    // changed.
    server.Inject({.route = "CSpin", .kind = Fault::Error, .value = pb::SPIN_NO_ENOUGH_SPIN_COIN_ERROR});
    Click(dialog->View().Find("UIWheel/Wheel/SpinButton"));
    // One second in, the wheel is still turning, and the first click on the close button must do
    // nothing.
    Advance(1);
    Click(dialog->View().Find("CloseButton"));
    EXPECT_EQ(WheelDialog(), dialog) << "it can't be closed while the wheel turns";
    SpinToRest();
    EXPECT_FLOAT_EQ(Transform(dialog->View().Find("UIWheel/Wheel/__Wheel")).LocalEulerAngles().z, 0);
    EXPECT_EQ(WalletModule::Instance().DiamondInWallet(), coins);
    // The history may have been fetched before, so the count is taken just ahead of the close and
    // compared as a difference of one.
    const size_t records = server.Count("CGetSpinRecord");
    Click(dialog->View().Find("CloseButton"));
    EXPECT_FALSE(WheelDialog());
    RunUntilIdle();
    EXPECT_EQ(server.Count("CGetSpinRecord"), records + 1) << "closing fetches the history";
}

TEST_F(LuckyWheel, WithoutALayoutASpinStillEndsAndPays) {
    // With the display names failing, the module ends up without a layout. The dialog must then
    // hide the icons, yet still finish the spin, take over the balance and let itself be closed.
    server.Inject({.route = "CGetDisplayName", .kind = Fault::Error, .value = 1, .times = 5});
    StartModules();
    ASSERT_TRUE(SpinModule::Instance().Cfgs().empty());
    const auto dialog = OpenWheel();
    EXPECT_FALSE(dialog->View().Find("UIWheel/Wheel/__Wheel/UIWheelCell01/__Icon").IsActiveSelf());
    Click(dialog->View().Find("UIWheel/Wheel/SpinButton"));
    SpinToRest();
    ExpectWalletIsTheServers("a spin that the wheel could not show");
    Click(dialog->View().Find("CloseButton"));
    EXPECT_FALSE(WheelDialog());
}

TEST_F(LuckyWheel, TheLabelAndTheButtonFollowTheSpinsLeft) {
    StartModules();
    const auto dialog = OpenWheel();
    const Node button = dialog->View().Find("UIWheel/Wheel/SpinButton");
    // Only a count of one takes the singular "time"; zero and two both take "times".
    for (const auto& [spins, text] :
         {std::pair{0u, "0</color> times left"}, {1u, "1</color> time left"}, {2u, "2</color> times left"}}) {
        // Sets the spins directly while keeping the coins as they are, so the label, the glow and
        // the red point must follow the balance without any spin being played.
        WalletModule::Instance().OnBalances(static_cast<uint32_t>(WalletModule::Instance().DiamondInWallet()),
                                            spins, {pb::BiEventBrisko::ITEM_CHANGE_REASON_ROULETTE});
        EXPECT_THAT(TextOf(dialog->View().Find("UIWheel/Wheel/SubBG (3)/__LeftTimes")), EndsWith(text));
        EXPECT_EQ(button.Find("glow").IsActiveSelf(), spins > 0);
        EXPECT_EQ(RedPointSystem::Instance().GetRedPointNode(RedPointConst::Spin)->PointNum(), int(spins));
    }
    // The loop leaves two spins behind. With none left, a click must be answered by the tip alone
    // and send nothing to the server.
    WalletModule::Instance().OnBalances(0, 0, {pb::BiEventBrisko::ITEM_CHANGE_REASON_ROULETTE});
    Click(button);
    EXPECT_EQ(Tip(), "No more times, please participate in the task or sign in");
    EXPECT_EQ(server.Count("CSpin"), 0u);
}

}  // namespace
}  // namespace brisko
