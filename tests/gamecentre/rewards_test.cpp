/*
 * Checks three kinds of feedback to the player: the reward dialog, an item icon in flight, and the
 * notice for an error code. A test calls the static or singleton entry point and then reads what
 * appeared in the live node tree. The fixture registers as a notification listener when it is
 * built, so its count of bag updates runs over the whole test.
 */
#include "framework/events/notify_manager.h"
#include "gamecentre/rewards/effect_manager.h"
#include "gamecentre/rewards/error_notice_helper.h"
#include "gamecentre/rewards/ui_common_reward_context.h"
#include "gamecentre/tables/error_notice_config.h"
#include "platform/ui/image.h"
#include "tests/support/ui_test.h"

namespace brisko {
namespace {

class Rewards : public UiTest, public INotifiable {
protected:
    Rewards() { NotifyManager::Instance().Register(*this); }
    // The comparison adds 1 or 0 and the running total is returned as a bool, so the result stays
    // false until the first BagUpdated and is true from then on.
    bool HandleNotify(const Notify& notify) override {
        return bagUpdates += notify.type == NotifyTypes::BagUpdated;
    }
    int bagUpdates = 0;
};

TEST_F(Rewards, TheDialogShowsEachItemAndClosesOnOKOrTheBackdrop) {
    UICommonRewardContext::Open(
        {{RewardIconConstants::BriskoCoin, 30}, {RewardIconConstants::SpinCoin, 1, true}});
    const auto cells = InDialog("__RewardGroup").Children();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(TextOf(cells[0].Find("__NumText")), "x30");
    EXPECT_EQ(Image(cells[1].Find("__Icon")).GetSprite().name, RewardIconConstants::SpinCoin);
    Screenshot("reward");
    Click(InDialog("Bottom/OKButton"));
    EXPECT_FALSE(InDialog());

    UICommonRewardContext::Open(RewardIconConstants::Vip, 7);
    ClickAt({20, 20});
    EXPECT_FALSE(InDialog());
    // The count spans both dialogs above, one closed by OK and one by a tap at the backdrop.
    EXPECT_EQ(bagUpdates, 2);
}

TEST_F(Rewards, AFlightCallsBackOnceItsIconIsGone) {
    const Node layer = Ui().GetUIHolder(UIType::Effects);
    int arrivals = 0;
    // The callback adds 1 only when the layer is already empty. Called too early it would leave
    // arrivals at 0, and called twice after the landing it would make 2.
    EffectManager::Instance().FlyItem(
        {RewardIconConstants::BriskoCoin, 5}, {100, 100}, {600, 1200}, 0.5f,
        [&] { arrivals += layer.Children().empty(); }, 0.8);
    Advance(0.7);
    EXPECT_NEAR(Transform(layer.Children().at(0)).Position().y, 1200, 50);
    Advance(1);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(Rewards, AnErrorIsShownAsItsRowSaysAndNeverInTheServersWords) {
    Config::ErrorNotice::ErrorNoticeConfigManager::Instance().TryParse(
        R"({"errornotice":[{"id":5,"level":1,"desc":"Offline"},{"id":7,"level":2,"desc":"Too slow"},{"id":6,"level":3}]})");
    // Code 1 has no row and code 6 has level 3 without a text: neither shows a dialog or a tip.
    for (int code : {1, 6}) ErrorNoticeHelper::NoticeError(pb::ErrorCode(code), "raw");
    EXPECT_FALSE(InDialog());
    EXPECT_EQ(Tip(), "");
    // Level 1 (code 5) ends as a tip and level 2 (code 7) as a dialog.
    for (int code : {5, 7}) ErrorNoticeHelper::NoticeError(pb::ErrorCode(code), "raw");
    EXPECT_EQ(Tip(), "Offline");
    EXPECT_EQ(TextOf(InDialog("Dialog/Content/DescText")), "Too slow");
}

}  // namespace
}  // namespace brisko
