/*
 * Covers how the wallet takes over balances from server answers and how a fetch of the bag ends.
 * The first test hands answers straight to the wallet and reads what it reports; the second sends
 * fetches that fail and counts their callbacks.
 */
#include "tests/support/game_centre_test.h"

namespace brisko {
namespace {

using namespace testing;
using Wallet = GameCentreTest;

TEST_F(Wallet, ReportsOnlyTheBalanceThatChangedAndIgnoresAMissingBag) {
    StartGameCentre();
    auto& wallet = WalletModule::Instance();
    const uint64_t before = wallet.DiamondInWallet();
    EXPECT_EQ(before, server.GetPlayer().coins);

    const TnBI::ItemChangeReasonArgs reason{pb::BiEventBrisko::ITEM_CHANGE_REASON_EXPEND_GAME, "velmora"};
    pb::SUseBriskoCoin answer;
    // The answer has no bag set at this point; taking its default of zero coins as a balance would
    // empty the wallet.
    wallet.OnBagUpdated(BagOf(answer), reason);
    EXPECT_EQ(wallet.DiamondInWallet(), before);

    answer.mutable_bag()->set_brisko_coin(before - 30);
    // Repeats the spin coins already held, so that the coins are the one balance that differs and
    // a single report of -30 is expected.
    answer.mutable_bag()->set_spin_coin(wallet.SpinCoinInWallet());
    wallet.OnBagUpdated(BagOf(answer), reason);
    EXPECT_EQ(wallet.DiamondInWallet(), before - 30);
    EXPECT_THAT(Reported("EXPEND_GAME"), ElementsAre(AllOf(HasSubstr("-30"), HasSubstr("velmora"))));
}

TEST_F(Wallet, AForegroundFetchAlwaysEndsAndClosesItsDialog) {
    StartSession();
    int ended = 0;
    WalletModule::Instance().RequestSynchBag(false, [&] { ++ended; });
    EXPECT_EQ(ended, 1) << "at once, while logged out";
    EXPECT_FALSE(InDialog());

    ASSERT_TRUE(LogIn());
    // One fault for each of the two fetches below. With the call made while logged out, the count
    // of ended fetches comes to 3, and the wallet still isn't synched.
    server.Inject({.route = "CGetBag", .kind = Fault::Error, .value = 1, .times = 2});
    for (int i = 0; i < 2; ++i) WalletModule::Instance().RequestSynchBag(false, [&] { ++ended; });
    EXPECT_TRUE(InDialog());
    RunUntilIdle();
    EXPECT_EQ(ended, 3);
    EXPECT_FALSE(InDialog());
    EXPECT_FALSE(WalletModule::Instance().Synched());
}

}  // namespace
}  // namespace brisko
