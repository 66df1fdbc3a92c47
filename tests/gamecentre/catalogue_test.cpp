/*
 * Checks how the game list is fetched, sorted, kept for offline starts, and used to look up extra
 * content and recommendations. The tests share one module instance and talk to the fixture's
 * server. Fetch starts a session, requests the list and runs until idle; its result tells whether
 * the callback came, and lookups that need a list follow it.
 */
#include "gamecentre/catalogue/game_center_module.h"
#include "gamehost/catalogue/version_manager.h"
#include "platform/storage/preferences.h"
#include "session/storage/storage_brisko.h"
#include "tests/support/session_test.h"

namespace brisko {
namespace {

class Catalogue : public SessionTest {
protected:
    static GameCenterModule& Module() { return GameCenterModule::Instance(); }

    // Tells whether the callback ran.
    bool Fetch() {
        StartSession();
        bool ran = false;
        Module().RequestGameList([&] { ran = true; });
        RunUntilIdle();
        return ran;
    }
};

TEST_F(Catalogue, IsSortedAndNotDoubledByTwoRequests) {
    server.EditGame("console", [](pb::GameInfo& game) { game.set_sort(9999); });
    StartSession();
    // Fetch sends a second request right after this one; four entries instead of eight show that a
    // reply replaces the list.
    Module().RequestGameList();
    ASSERT_TRUE(Fetch());
    ASSERT_EQ(Module().GameInfoList().gameList.size(), 4u);
    EXPECT_EQ(Module().GameInfoList().gameList.front().scheme, "console");
    // Lookup respects case: "console" is listed, but "Console" finds nothing.
    EXPECT_FALSE(Module().GetGameVersionInfo("Console"));
}

TEST_F(Catalogue, OfflineItIsTheLastGoodReplyIfThatIsReadable) {
    ASSERT_TRUE(Fetch());
    const auto online = Module().GameInfoList().gameList;
    server.Stop();
    Restart();
    // The restart has emptied the list in memory, so with the server stopped the next Fetch can
    // only use the stored reply.
    EXPECT_FALSE(Module().GetGameVersionInfo("home"));
    ASSERT_TRUE(Fetch());
    EXPECT_EQ(Module().GameInfoList().gameList, online);

    // This is valid JSON, but the second Id is an array. One bad entry spoils the whole reply; the
    // good one is not kept.
    Prefs().SetString(GameCenterModule::GAME_LIST_SERVER_DATA_KEY, R"({"GameList":[{"Id":1},{"Id":[]}]})");
    Restart();
    EXPECT_FALSE(Fetch());
    EXPECT_FALSE(Module().FetchedRemoteData());
}

TEST_F(Catalogue, ContentIsNewUntilItsDigestIsRecorded) {
    ASSERT_TRUE(Fetch());
    EXPECT_FALSE(Module().HasNewDLC("velmora", "unknown"));
    ASSERT_TRUE(Module().HasNewDLC("velmora", "aurora"));
    VersionManager::Instance().RecordDLCUnziped("velmora@aurora", *Module().GetDLCInfo("velmora", "aurora"));
    EXPECT_FALSE(Module().HasNewDLC("velmora", "aurora"));
}

TEST_F(Catalogue, RecommendationsNeedBothLists) {
    ASSERT_TRUE(LogIn() && Fetch());
    Block<StorageBrisko>().PlayTimeTotalSecondsDict.Set("home", 90);
    // Only one reply fails, so the same request succeeds when it is repeated below.
    server.Inject({.route = "CGetRecommend", .kind = Fault::Error, .value = 1, .times = 1});
    Module().RequestH5GameRecommendList("home");
    RunUntilIdle();
    EXPECT_EQ(
        JsonText(WriteJson(Module().GetRecommendList("home"))),
        R"({"result":false,"totalsecond":0,"hotlist":null,"exitlist":null,"tipsinterval":null,"bubbleinterval":null})");

    Module().RequestH5GameRecommendList("home");
    RunUntilIdle();
    const RecommendList list = Module().GetRecommendList("home");
    ASSERT_TRUE(list.result);
    EXPECT_EQ(list.totalsecond, 90);
    EXPECT_EQ(list.hotlist->at(0).name, Module().GetGameVersionInfo(list.hotlist->at(0).scheme)->name);
    EXPECT_EQ(Received<pb::CGetRecommend>().back().sub_game_play_time_total_seconds(), 90);
}

}  // namespace
}  // namespace brisko
