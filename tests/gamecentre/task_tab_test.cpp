/*
 * Checks the Task tab as a whole: the guide hand, the shortcuts that scroll to a group, and the
 * header with balance and VIP state. The tests start the modules, open the tab and then tap it,
 * reopen the hub with a target, or change a module directly. The same tab is kept when the hub is
 * reopened, so scroll position and built cells are compared before and after.
 */
#include "tests/gamecentre/task_tab_test.h"

#include "gamecentre/avatars/choose_avatar_page_context.h"
#include "gamecentre/tables/avatar_config.h"
#include "gamecentre/wallet/wallet_page_context.h"
#include "session/storage/storage_brisko.h"

namespace brisko {
namespace {

using namespace testing;
using TaskTab = TaskTabTest;

TEST_F(TaskTab, TheGuideHandGoesWithTheFirstTapWhichStillDoesItsWork) {
    StartModules();
    OpenTaskTab();
    ASSERT_TRUE(InContent("WheelGroup/__GuideHand").IsActiveInHierarchy());
    // The tap is on the money button and not on the wheel, so it must do two things: dismiss the
    // hand and still open the wallet.
    Click(InTab("AvatarGroup/Money/ButtonMoney"));
    EXPECT_TRUE(std::dynamic_pointer_cast<WalletPageContext>(Ui().TopPage()));
    // The stored flag is what keeps the hand away when the tab is shown again later.
    EXPECT_TRUE(Block<StorageBrisko>().GuidedSpin());
    Ui().BackPage();
    Settle();
    EXPECT_FALSE(InContent("WheelGroup/__GuideHand").IsActiveSelf());

    // Shown again, it builds nothing anew and brings no hand back.
    const Node firstCell = InContent("SignGroup/UISignInBig/__DateGrid").Children().front();
    ReopenHub("task");
    ClickTab("Task");
    // The same first cell as before means that the calendar was not built a second time.
    EXPECT_EQ(InContent("SignGroup/UISignInBig/__DateGrid").Children().front(), firstCell);
    EXPECT_FALSE(InContent("WheelGroup/__GuideHand").IsActiveSelf());
}

TEST_F(TaskTab, ShortcutsGlideToTheirGroupWithScrollingHeldMeanwhile) {
    StartModules();
    OpenTaskTab();
    const ScrollView scroll = InTab("ScrollView");
    EXPECT_FLOAT_EQ(scroll.ContentPosition().y, 0);
    Click(InTab("AvatarGroup/ButtonMission"));
    // At 0.3 seconds the glide is under way and scrolling is locked; at 0.9 it is over and the
    // lock must be released.
    Advance(0.3);
    EXPECT_FALSE(scroll.IsEnabled());
    Advance(0.6);
    EXPECT_TRUE(scroll.IsEnabled());
    // Taken once and used again further down, as only the content moves and the view stays where
    // it is.
    const Rect view = Transform(scroll).WorldRect();
    const Rect missions = Transform(InContent("TaskGroup/UIMission")).WorldRect();
    EXPECT_GT(scroll.ContentPosition().y, 0);
    // Here y is the lower edge of a rectangle and y + height the upper one. The two checks
    // together keep the panel inside the view, with 1 unit to spare for rounding.
    EXPECT_GE(missions.y, view.y - 1) << "the whole panel is in sight";
    EXPECT_LE(missions.y + missions.height, view.y + view.height + 1);

    // The part after the dot names the group to scroll to. The plain "task" below has none and so
    // returns to position 0.
    ReopenHub("task.sign");
    Advance(1);
    const Rect sign = Transform(InContent("SignGroup")).WorldRect();
    // The top of the group rests 16 units below the top of the view: with the view's top at 1000
    // it would be at 984.
    EXPECT_NEAR(sign.y + sign.height, view.y + view.height - 16, 2) << "just under the header";
    ReopenHub("task");
    ClickTab("Task");
    EXPECT_FLOAT_EQ(scroll.ContentPosition().y, 0) << "no target: the top";
}

TEST_F(TaskTab, TheHeaderFollowsTheBalanceAndTheVipStatus) {
    StartModules();
    OpenTaskTab();
    EXPECT_EQ(TextOf(InTab("AvatarGroup/Money/__TextMoney")), std::to_string(server.GetPlayer().coins));
    EXPECT_TRUE(InTab("AvatarGroup/ButtonNotVip").IsActiveSelf());
    EXPECT_FALSE(InTab("AvatarGroup/ButtonVip").IsActiveSelf());

    // A VIP avatar chosen earlier shows once the player is VIP again.
    const auto& avatars = Config::Avatar::AvatarConfigManager::Instance().AvatarList;
    const auto vipAvatar = std::ranges::find_if(avatars, [](const auto& row) { return row.IsVip(); });
    ASSERT_NE(vipAvatar, avatars.end());
    // Stored while the player is not yet VIP. The header keeps its picture until the status
    // changes, which is why the sprite is read after this line and before SetVipStatus.
    Block<StorageBrisko>().VipAvatarId.Set(vipAvatar->id);
    const Sprite before = Image(InTab("AvatarGroup/__AvatarIcon/Image")).GetSprite();
    VipModule::Instance().SetVipStatus(VipModule::kMember, 20270101);
    EXPECT_TRUE(InTab("AvatarGroup/ButtonVip").IsActiveSelf());
    EXPECT_FALSE(InTab("AvatarGroup/ButtonNotVip").IsActiveSelf());
    EXPECT_NE(Image(InTab("AvatarGroup/__AvatarIcon/Image")).GetSprite(), before);

    // Status 0 hides both buttons. It differs from the state at the start of the test, which shows
    // ButtonNotVip.
    VipModule::Instance().SetVipStatus(0, 0);
    EXPECT_FALSE(InTab("AvatarGroup/ButtonVip").IsActiveSelf());
    EXPECT_FALSE(InTab("AvatarGroup/ButtonNotVip").IsActiveSelf());

    // Goes to the wallet directly, so the header must follow the notice of a new balance without
    // asking the server.
    WalletModule::Instance().OnBalances(1234, 0, {pb::BiEventBrisko::ITEM_CHANGE_REASON_TASK});
    EXPECT_EQ(TextOf(InTab("AvatarGroup/Money/__TextMoney")), "1234");
}

}  // namespace
}  // namespace brisko
