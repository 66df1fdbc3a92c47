/*
 * Tests the hub page: which tab a jump path opens, that one page object is reused, and what the
 * Mine tab shows and does. The fixture reads the page by node path, with Shown naming the active
 * tabs and Entry finding an item in the Mine tab's list. Each test starts the game centre, opens
 * the hub and then works through jump paths, tab clicks and buttons.
 */
#include "tests/support/hub_test.h"

#include "gamecentre/feed/ui_waterfall_group.h"
#include "gamehost/catalogue/game_paths.h"
#include "gamehost/ports.h"
#include "session/storage/storage_common.h"
#include "session/storage/storage_manager.h"

namespace brisko {
namespace {

using namespace testing;
constexpr std::string_view kEntries = "Root/MineGroup/Scroll View/Viewport/Content/";
constexpr std::string_view kPlayer = "Root/MineGroup/PlayerGroup/PlayerInformationGroup/";

class Hub : public HubTest {
protected:
    // Joins the names of all active tabs, so a second tab left on also fails a comparison:
    // "TaskGroupMineGroup" is not "TaskGroup".
    static std::string Shown() {
        std::string tabs;
        for (const char* tab : {"WaterfallGroup", "TaskGroup", "MineGroup"})
            if (InPage(std::string("Root/") + tab).IsActiveSelf()) tabs += tab;
        return tabs;
    }

    static Node Entry(std::string_view path) { return InPage(std::string(kEntries) + std::string(path)); }
};

TEST_F(Hub, AJumpPathPicksTheTab) {
    StartGameCentre();
    OpenHub("somewhere.else");
    EXPECT_FALSE(InPage("Root/WaterfallGroup").GetComponent<UIWaterfallGroup>()) << "no feed is built";
    OpenHub("task");
    EXPECT_EQ(Shown(), "TaskGroup");
    // Reopening without a jump path falls back to the feed, which is built only now.
    ReopenHub();
    Advance(0.5);
    EXPECT_EQ(Shown(), "WaterfallGroup");
    EXPECT_TRUE(InPage("Root/WaterfallGroup").GetComponent<UIWaterfallGroup>());

    // A jump path opened this tab above, but the tab button refuses while there is no task data,
    // and the feed stays.
    ClickTab("Task");
    EXPECT_EQ(Tip(), "Waiting for data...") << "the task modules have not started";
    EXPECT_EQ(Shown(), "WaterfallGroup");
}

// A hub on top of the last after each game would pile them up without end.
TEST_F(Hub, EveryGameReturnsToTheSameHubAtItsJumpPath) {
    StartGameCentre();
    OpenHub();
    // Kept to compare by identity: each Show below must lead back to this very page.
    const auto hub = Ui().TopPage();
    // The part before the dot picks the tab, and an empty path picks the feed.
    for (const auto& [jumpPath, tab] : {std::pair{"task.mission", "TaskGroup"}, {"", "WaterfallGroup"}}) {
        Port<IHubPage>::Get()->Show(jumpPath);
        Advance(0.5);
        EXPECT_EQ(Ui().TopPage(), hub);
        EXPECT_EQ(Shown(), tab);
    }
    Ui().BackPage();
    EXPECT_NE(Ui().TopPage(), hub) << "it was the only hub";
}

TEST_F(Hub, TheMineTabShowsThePlayerAndClearsTheCache) {
    StartGameCentre();
    server.EditGame("velmora", [](pb::GameInfo& game) { game.set_size(1536); });
    // The start has already fetched a list, so the new size arrives only with another request, and
    // GameOf must be read after it.
    GameCenterModule::Instance().RequestGameList();
    RunUntilIdle();
    const GameVersionInfo velmora = GameOf("velmora");
    MarkPlayed(velmora.id);
    const GamePaths paths = *GamePaths::Of(velmora);
    fs::create_directories(paths.versionFolder);
    // The call returns an error, so false means success. The marker is empty: its presence is what
    // counts.
    ASSERT_FALSE(WriteFileAtomically(paths.marker, ""));

    OpenHub();
    ClickTab("Mine");
    EXPECT_EQ(Shown(), "MineGroup");
    const uint64_t playerId = StorageManager::Instance().GetStorage<StorageCommon>().PlayerId();
    // The shown number is the player id plus 10000, so id 7 reads 10007.
    EXPECT_EQ(TextOf(InPage(std::string(kPlayer) + "PlayerIDGroup/PlayerIDText")),
              std::to_string(playerId + 10000));
    EXPECT_THAT(TextOf(InPage(std::string(kPlayer) + "PlayerText")), StartsWith("User."));
    const Node coins = InPage(std::string(kPlayer) + "WalletGroup/BG/DiamondCountText");
    EXPECT_EQ(TextOf(coins), std::to_string(server.GetPlayer().coins));
    const Node size = Entry("AboutGameSetType/CleanCacheButton/OccupyText");
    // 1536 / 1024 = 1.5. The figure comes from the catalogue, since the folder holds nothing but
    // an empty marker.
    EXPECT_EQ(TextOf(size), "1.5M");
    Screenshot("mine");

    pb::SGetBag answer;
    answer.mutable_bag()->set_brisko_coin(1280);
    // A new bag must change the text on the open page, without the tab being opened again.
    WalletModule::Instance().OnBagUpdated(BagOf(answer), true);
    EXPECT_EQ(TextOf(coins), "1280");

    Click(Entry("AboutGameSetType/CleanCacheButton"));
    Click(InDialog("Dialog/Content/DoubleButton/CancelBtn"));
    EXPECT_TRUE(fs::exists(paths.marker));
    Click(Entry("AboutGameSetType/CleanCacheButton"));
    EXPECT_EQ(TextOf(InDialog("Dialog/Title/Text")), "Clear Cache?");
    Click(InDialog("Dialog/Content/DoubleButton/OKBtn"));
    // The game's whole folder goes, not just its version folder or marker.
    EXPECT_FALSE(fs::exists(GamePaths::Root() / velmora.zipName));
    EXPECT_EQ(TextOf(size), "0M");
    EXPECT_THAT(GameData::Instance().LocalData().myGameList, Contains(velmora.id)) << "the records stay";
}

TEST_F(Hub, ASupportReplyIsFlaggedUntilTheChatOpens) {
    StartGameCentre();
    server.AddSupportReply("We have sent your gift.");
    OpenHub();
    RunUntilIdle();
    ClickTab("Mine");
    const Node reminder = Entry("AboutGameSetType/ContactUsButton/Reminder");
    EXPECT_TRUE(reminder.IsActiveSelf());
    Click(Entry("AboutGameSetType/ContactUsButton"));
    EXPECT_FALSE(reminder.IsActiveSelf());
    // The chat is a dialog on top of the hub, so the hub stays the top page and the newest dialog
    // is last in its list.
    EXPECT_EQ(Ui().TopPage()->dialogContextList.back()->config.contextName, "ContactUsContext");
}

}  // namespace
}  // namespace brisko
