/*
 * Runs the small pages (avatars, rating, about and wallet) against the fake server through taps on
 * their real nodes. Membership and balance are changed from outside, and the open page has to
 * follow them. An edit of the player on the server is unknown to the client until VipModule
 * requests its data again, so such edits are followed by RequestDatas and RunUntilIdle.
 */
#include "framework/settings/configuration_controller.h"
#include "gamecentre/about/about_us_page_context.h"
#include "gamecentre/about/rate_us_context.h"
#include "gamecentre/avatars/choose_avatar_page_context.h"
#include "gamecentre/vip/vip_module.h"
#include "gamecentre/wallet/wallet_page_context.h"
#include "session/storage/storage_brisko.h"
#include "session/storage/storage_manager.h"
#include "tests/support/game_centre_test.h"
#include "tests/support/opened_links.h"

namespace brisko {
namespace {

using namespace testing;

class SmallPages : public GameCentreTest {
protected:
    static StorageBrisko& Storage() { return StorageManager::Instance().GetStorage<StorageBrisko>(); }

    // The cells in table order: ids 1 to 8 are free, 9 to 12 for members.
    static Node Avatar(int id) {
        const bool isVip = id > 8;
        const Node group = InPage(isVip ? "Scroll View/Viewport/Content/VipAvatars"
                                        : "Scroll View/Viewport/Content/FreeAvatars");
        // A group counts its cells from 0, so id 3 is child 2 of the free group and id 10 is child
        // 1 of the VIP group.
        return group.Children().at(isVip ? id - 9 : id - 1);
    }
    // Looks at all twelve cells and not just the expected one, so two marks left on at once would
    // show up as two ids.
    static std::vector<int> Selected() {
        std::vector<int> ids;
        for (int id = 1; id <= 12; ++id)
            if (Avatar(id).Find("SelectedImage").IsActiveSelf()) ids.push_back(id);
        return ids;
    }
};

TEST_F(SmallPages, AMemberKeepsAFreeAvatarBehindTheVipOne) {
    StartGameCentre();
    VipModule::Instance().Init();
    RunUntilIdle();
    EXPECT_EQ(ChooseAvatarPageContext::GetAvatarId(), 1) << "a new player";
    ChooseAvatarPageContext::Open();
    Settle();
    EXPECT_THAT(Selected(), ElementsAre(1));

    Click(Avatar(3).Find("AvatarImage"));
    Click(Avatar(10).Find("AvatarImage"));
    RunUntilIdle();
    // A non-member's tap on a VIP avatar leads to the VIP page and leaves the choice at 3.
    EXPECT_EQ(Ui().TopPage()->config.contextName, "VipPageContext");
    Ui().BackPage();
    Advance(0.5);
    EXPECT_THAT(Selected(), ElementsAre(3)) << "a VIP avatar is not for a non-member";

    server.MakeVip(2);
    VipModule::Instance().RequestDatas();
    RunUntilIdle();
    Click(Avatar(10).Find("AvatarImage"));
    EXPECT_THAT(Selected(), ElementsAre(10));
    // The VIP choice is stored beside the free one and does not overwrite it. That leaves 3 to
    // fall back on when the membership ends.
    EXPECT_EQ(Storage().FreeAvatarId(), 3);
    Screenshot("avatars_member");

    // Ends the membership on the server only. The stored VIP choice of 10 is kept but not used,
    // which is why it returns below without another tap.
    server.EditPlayer([](Player& player) { player.vipLastDay = 0; });
    VipModule::Instance().RequestDatas();
    RunUntilIdle();
    EXPECT_EQ(ChooseAvatarPageContext::GetAvatarId(), 3) << "the membership has ended";
    EXPECT_THAT(Selected(), ElementsAre(3));

    server.MakeVip(2);
    VipModule::Instance().RequestDatas();
    RunUntilIdle();
    EXPECT_EQ(ChooseAvatarPageContext::GetAvatarId(), 10) << "and is back";
    Click(Avatar(5).Find("AvatarImage"));
    EXPECT_EQ(Storage().VipAvatarId(), 0) << "a free choice forgets the VIP one";
    // The three reports match the accepted taps on 3, 10 and 5. The refused tap on 10 and the
    // switches caused by the membership add none.
    EXPECT_THAT(Reported("AVATAR_CHANGE"), SizeIs(3));
}

TEST_F(SmallPages, RateUsSendsTheUnhappyToSupportAndOpensNoStoreOnADesktop) {
    // Held by reference, so the checks below see links opened after this line.
    auto& links = OpenedLinks::Record();
    StartGameCentre();
    Ui().ShowDialog(std::make_shared<RateUSContext>());
    Click(InDialog("Root/OneStarButton"));
    RunUntilIdle();
    // One star replaces the rating dialog with the support dialog. A count of 2 would mean that
    // the rating dialog was still underneath.
    ASSERT_EQ(Ui().TopPage()->dialogContextList.size(), 1u) << "the rating dialog has gone";
    EXPECT_EQ(Ui().TopPage()->dialogContextList.back()->config.contextName, "ContactUsContext");
    Click(InDialog("Root/TopGroup/CloseButton"));

    Ui().ShowDialog(std::make_shared<RateUSContext>());
    Click(InDialog("Root/FiveStarButton"));
    EXPECT_FALSE(InDialog());
    // A desktop has no store to rate the app in.
    EXPECT_THAT(links, IsEmpty());

    Ui().ShowPage(std::make_shared<AboutUsPageContext>());
    Click(InPage("PolicyGroup/AyeButton"));
    EXPECT_THAT(links, ElementsAre(ConfigurationController::Instance().PrivacyPolicyURL));
    EXPECT_EQ(Ui().TopPage()->config.contextName, "AboutUsPageContext");
}

TEST_F(SmallPages, TheWalletFollowsTheBalanceAndLeadsToVip) {
    StartGameCentre();
    Ui().ShowPage(std::make_shared<WalletPageContext>());
    const Node balance = InPage("TopGroup/CurrencyGroup/DiamondCountText");
    EXPECT_EQ(TextOf(balance), std::to_string(server.GetPlayer().coins));

    // The answer is built by hand and given straight to the wallet, so the page must react to the
    // update itself and not to a request of its own.
    pb::SGetBag answer;
    answer.mutable_bag()->set_brisko_coin(1280);
    WalletModule::Instance().OnBagUpdated(BagOf(answer), true);
    EXPECT_EQ(TextOf(balance), "1280");
    Screenshot("wallet");

    Click(InPage("VipNode/BtnVip"));
    // This test has not loaded the VIP data yet, so the first tap only gives a tip. The same tap
    // opens the page once the data has arrived.
    EXPECT_EQ(Tip(), "Waiting for vip data...");
    VipModule::Instance().RequestDatas();
    RunUntilIdle();
    Click(InPage("VipNode/BtnVip"));
    EXPECT_EQ(Ui().TopPage()->config.contextName, "VipPageContext");
}

}  // namespace
}  // namespace brisko
