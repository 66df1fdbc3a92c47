/*
 * Tests the page of played games, the storage page that lists and deletes installed ones, and the
 * size text. Cells reads one label from the cells of the open page, and Install puts a game's
 * files and version record in place without a download. Being played and being installed are
 * separate facts: MarkPlayed sets the first, Install the second, and the storage page lists only
 * games with both.
 */
#include "framework/widgets/grid_scroller.h"
#include "gamecentre/common/size_text.h"
#include "gamecentre/mygames/my_games_page_context.h"
#include "gamecentre/mygames/storage_management_page_context.h"
#include "gamehost/catalogue/game_paths.h"
#include "gamehost/launch/game_launcher.h"
#include "tests/support/hub_test.h"

namespace brisko {
namespace {

using namespace testing;

class MyGames : public HubTest {
protected:
    // Works for both pages, because each calls its list "Scroll View".
    static std::vector<std::string> Cells(std::string_view label) {
        std::vector<std::string> texts;
        for (const auto& [index, cell] : InPage("Scroll View").GetComponent<GridScroller>()->GetItemDict())
            texts.push_back(TextOf(cell.Find(label)));
        return texts;
    }

    // Needs a loaded catalogue, since GameOf supplies the paths and the version. The file and the
    // marker are written first and the version is recorded last.
    static void Install(std::string_view scheme) {
        const GamePaths paths = *GamePaths::Of(GameOf(scheme));
        fs::create_directories(paths.versionFolder);
        ASSERT_FALSE(WriteFileAtomically(paths.versionFolder / "index.html", "<html></html>"));
        ASSERT_FALSE(WriteFileAtomically(paths.marker, ""));
        ASSERT_FALSE(VersionManager::Instance().RefreshGameVersionData(GameOf(scheme)));
    }
};

TEST_F(MyGames, ListsThePlayedGamesInTheirOrderAndLeavesOutOnesTheCatalogueLacks) {
    StartGameCentre();
    Ui().ShowPage(std::make_shared<MyGamesPageContext>());
    EXPECT_TRUE(InPage("Empty").IsActiveSelf());
    Ui().BackPage();
    Advance(0.5);  // while the old page slides away, it covers the new one

    for (const uint64_t id : {GameOf("tandri").id, uint64_t{999}, GameOf("home").id}) MarkPlayed(id);
    Ui().ShowPage(std::make_shared<MyGamesPageContext>());
    EXPECT_FALSE(InPage("Empty").IsActiveSelf());
    // The unknown id 999 stood between the two and leaves no gap.
    EXPECT_THAT(Cells("GameNameText"), ElementsAre("Tandri", "Home"));
    Screenshot("my_games");

    Click(InPage("Scroll View").GetComponent<GridScroller>()->GetItemDict().at(0).Find("CollectionButton"));
    ASSERT_TRUE(GameLauncher::Instance().CurrLaunchingGameVersionInfo());
    EXPECT_EQ(GameLauncher::Instance().CurrLaunchingGameVersionInfo()->scheme, "tandri");
}

TEST_F(MyGames, StorageListsInstalledPlayedGamesAndForgetsADeletedOne) {
    // The sizes are set before the start, so the first list already carries them.
    server.EditGame("velmora", [](pb::GameInfo& game) { game.set_size(1536); });
    server.EditGame("home", [](pb::GameInfo& game) { game.set_size(2048); });
    StartGameCentre();
    for (const char* scheme : {"velmora", "tandri", "home"}) MarkPlayed(GameOf(scheme).id);
    Install("velmora");
    Install("home");
    Install("console");  // installed, but never played here

    Ui().ShowPage(std::make_shared<StorageManagementPageContext>());
    // Tandri is played but not installed and the console is installed but not played, so both are
    // left out.
    EXPECT_THAT(Cells("GameNameText"), ElementsAre("Velmora", "Home"));
    EXPECT_THAT(Cells("PackageSizeGroup/SizeText"), ElementsAre("1.5M", "2M"));
    Screenshot("storage");

    // The first cell is Velmora in both rounds, because cancelling the first time leaves the list
    // as it was.
    const auto deleteFirst = [&](bool confirm) {
        Click(InPage("Scroll View").GetComponent<GridScroller>()->GetItemDict().at(0).Find("DestoryButton"));
        EXPECT_EQ(TextOf(InDialog("Dialog/Title/Text")), "Delete Velmora?");
        Click(InDialog(confirm ? "Dialog/Content/DoubleButton/OKBtn"
                               : "Dialog/Content/DoubleButton/CancelBtn"));
        // Lets the deletion finish before the files and cells are checked.
        RunUntilIdle();
    };
    deleteFirst(false);
    EXPECT_THAT(Cells("GameNameText"), ElementsAre("Velmora", "Home"));
    EXPECT_TRUE(fs::exists(GamePaths::Of(GameOf("velmora"))->marker));

    deleteFirst(true);
    EXPECT_THAT(Cells("GameNameText"), ElementsAre("Home"));
    EXPECT_FALSE(fs::exists(GamePaths::Of(GameOf("velmora"))->gameFolder));
    // "0.0.0" is the answer for a game with no installed version.
    EXPECT_EQ(VersionManager::Instance().GetGameLocalVersion(GameOf("velmora").id), "0.0.0");
    EXPECT_EQ(GameData::Instance().LocalData().myGameList.size(), 3u) << "the player's records stay";
}

TEST(SizeText, WritesMebibytesToOneDecimalWithHalvesToTheEvenDigit) {
    // 256 / 1024 = 0.25 and 768 / 1024 = 0.75 are exact halves, giving 0.2 and 0.8 by the even
    // digit. 30 / 1024 is about 0.03, which rounds to 0, and a zero decimal is dropped.
    const std::pair<uint64_t, const char*> cases[] = {
        {0, "0M"}, {30, "0M"}, {256, "0.2M"}, {768, "0.8M"}, {1536, "1.5M"}, {2048, "2M"}, {12 * 1024, "12M"},
    };
    for (const auto& [kibibytes, text] : cases) EXPECT_EQ(MegabytesText(kibibytes), text) << kibibytes;
}

}  // namespace
}  // namespace brisko
