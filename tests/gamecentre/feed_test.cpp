/*
 * Drives the feed of games on a page of its own, with simulated input in front and a test server
 * behind. FeedPage hosts one UIWaterfallGroup, and the fixture opens that page and reads back its
 * grid, cards and row of played games. Each test starts the game centre before it opens the feed,
 * so that there is a catalogue to show. The results are then read from the nodes, the files on
 * disk, the launcher or the server's request counts.
 */
#include "framework/images/picture_cache.h"
#include "framework/ui/contexts/base_page_context.h"
#include "framework/widgets/grid_scroller.h"
#include "framework/widgets/staggered_grid.h"
#include "gamecentre/feed/ui_waterfall_cell.h"
#include "gamecentre/feed/ui_waterfall_group.h"
#include "gamehost/launch/game_launcher.h"
#include "platform/engine/resources.h"
#include "platform/ui/views.h"
#include "session/storage/storage_brisko.h"
#include "session/storage/storage_manager.h"
#include "tests/support/hub_test.h"

namespace brisko {
namespace {

using namespace testing;

// The Games tab alone, as the hub shows it.
class FeedPage : public BasePageContext {
public:
    explicit FeedPage(std::function<void()> onTask)
        : BasePageContext({"FeedPage", "Test/FeedPage", ViewCacheType::DontCache}),
          onTask_(std::move(onTask)) {}

    // The first call, made in SetupView, adds the component; later calls return that same one.
    UIWaterfallGroup& Feed() const { return view.Find("Holder/Feed").GetOrAddComponent<UIWaterfallGroup>(); }

private:
    bool SetupView() override {
        const Node holder = view.Find("Holder");
        Transform(Views::Instantiate("UI/Menus/Pages/UIWaterfall/WaterfallGroup", holder))
            .SetSize(Transform(holder).Size());
        // Feed() and the fixture's paths look for "Holder/Feed", so the new node must get this
        // name before the first call to Feed().
        holder.Children().at(0).SetName("Feed");
        Feed().Show(view, onTask_);
        return false;
    }
    // Kept as a field because SetupView, which hands it to the feed, runs after the constructor.
    std::function<void()> onTask_;
};

class Feed : public HubTest {
protected:
    Feed() {
        AddView("Test/FeedPage", R"(PageView { Item { objectName: "Holder"; width: 720; height: 1156 } })");
    }

    void OpenFeed() {
        page = std::make_shared<FeedPage>([this] { ++tasksShown; });
        Ui().ShowPage(page);
        Settle();
    }

    static Node Grid() {
        return InPage("Holder/Feed/MainScrollView/Viewport/Content/WaterfallGroup/WaterfallScrollView");
    }
    // Item 0 is the banner and the games start at 1. This is a reference to the grid's own map, so
    // copy it if the grid may change while you use it.
    static const std::map<int, Transform>& Shown() {
        return Grid().GetComponent<StaggeredGrid>()->ShownItems();
    }

    static std::vector<std::string> ShownNames() {
        std::vector<std::string> names;
        // The map is ordered by index, so the names come out in grid order; the banner is skipped
        // because it is no game.
        for (const auto& [index, item] : Shown())
            if (index > 0) names.push_back(TextOf(item.Find("__Name")));
        return names;
    }

    static std::vector<std::string> MyGamesRow() {
        std::vector<std::string> names;
        const Node row = InPage("Holder/Feed/MainScrollView/Viewport/Content/MyGamesGroup/MyGamesList");
        for (const auto& [index, cell] : row.GetComponent<GridScroller>()->GetItemDict())
            names.push_back(TextOf(cell.Find("__NameText")));
        return names;
    }

    // Stands in for a catalogue of `count` games. With previews, they take turns at the sample games'
    // schemes, whose rows in the feed table name previews.
    static void ListGames(int count, bool withPreviews = false) {
        static constexpr std::array kSchemes{"home", "velmora", "tandri", "console"};
        pb::SGetGameList reply;
        for (int i = 1; i <= count; ++i) {
            pb::GameInfo& game = *reply.add_game_list();
            game.set_id(1000 + i);
            game.set_name(fmt::format("Game {}", i));
            // Counting starts at 1, so with previews game 1 gets "velmora", game 3 "console" and
            // game 4 "home". Schemes then repeat, while ids stay distinct.
            game.set_scheme(withPreviews ? kSchemes[i % kSchemes.size()] : fmt::format("game{}", i));
            game.set_version("1.0.0");
            game.set_zip_name(game.scheme());
        }
        // The reply goes straight to the parser, past the server. Callers do this between
        // StartGameCentre and OpenFeed, so that the feed is built from this list.
        GameCenterModule::Instance().ParseGameListData(reply);
    }

    std::shared_ptr<FeedPage> page;
    int tasksShown = 0;
};

TEST_F(Feed, TheBannerLeadsTheGamesInTheTablesOrder) {
    StartGameCentre();
    OpenFeed();
    ASSERT_TRUE(Shown().contains(0));
    EXPECT_THAT(ShownNames(), ElementsAre("Home", "Velmora", "Tandri", "Bridge Console"));
    Screenshot("feed");

    Click(Shown().at(2).Find("PlayButton"));
    ASSERT_TRUE(GameLauncher::Instance().CurrLaunchingGameVersionInfo());
    EXPECT_EQ(GameLauncher::Instance().CurrLaunchingGameVersionInfo()->scheme, "velmora");
}

TEST_F(Feed, TheBannersPagesOpenVipAndTheTaskTab) {
    StartGameCentre();
    OpenFeed();
    const Node banner = Shown().at(0);
    Click(banner);
    EXPECT_EQ(Tip(), "Waiting for vip data...") << "no VIP status is known yet";
    // Dragging the banner sideways turns it from the VIP page to the task page, and the second
    // that follows lets it come to rest before the next click.
    Drag(banner, {-300, 0});
    Advance(1);
    Click(banner);
    EXPECT_EQ(tasksShown, 1);
    EXPECT_THAT(Reported("PUBLICITYPAGE"), SizeIs(2));
}

TEST_F(Feed, TheMyGamesBandGrowsWithTheGamesPlayedMostFirst) {
    StartGameCentre();
    OpenFeed();
    const Node band = InPage("Holder/Feed/MainScrollView/Viewport/Content/MyGamesGroup");
    EXPECT_FALSE(band.Find("MyGamesList").IsActiveSelf());
    EXPECT_EQ(Transform(band).Height(), 81);

    MarkPlayed(GameOf("tandri").id);
    MarkPlayed(999);  // no longer in the catalogue
    // Three plays against one put Home ahead of Tandri, although Tandri was marked first.
    MarkPlayed(GameOf("home").id, 3);
    // The page is still open, so showing the feed again is what makes it read the new records. The
    // callback may be empty because no banner is clicked afterwards.
    page->Feed().Show(page->View(), {});
    Settle();
    // The row adds 200 to the 81 that the band takes up without it.
    EXPECT_EQ(Transform(band).Height(), 281);
    EXPECT_THAT(MyGamesRow(), ElementsAre("Home", "Tandri"));
    Screenshot("feed_my_games");
}

TEST_F(Feed, AThousandGamesTakeNoMoreNodesThanTwenty) {
    StartGameCentre();
    // Returns the larger of two node counts, at the top and after scrolling, so cards added only
    // while scrolling are counted too.
    const auto nodesFor = [&](int games) {
        ListGames(games);
        OpenFeed();
        const Node content = Grid().Find("Viewport/Content");
        const size_t atTop = content.Children().size();
        for (int swipe = 0; swipe < 6; ++swipe) {
            Drag(Grid(), {0, 400});
            Advance(0.5);
        }
        // Without this check, a grid that ignored the drags would pass by being counted twice in
        // the same place.
        EXPECT_THAT(ShownNames(), Not(Contains("Game 1"))) << "it has scrolled";
        const size_t scrolled = content.Children().size();
        // The page has to be gone before the next round opens its own, or the lookups could meet
        // the old one.
        Ui().BackPage();
        Advance(0.5);
        return std::max(atTop, scrolled);
    };
    const size_t twenty = nodesFor(20);
    EXPECT_EQ(nodesFor(1000), twenty);
}

// A picture on disk is shown from there; one that is missing, or no longer decodes, is downloaded once and
// put on disk for the next start.
TEST_F(Feed, ACardsPictureComesFromDiskOrOnceFromTheWebAndIsKept) {
    const std::string picture = Resources::Read("Export/SpriteAtlas/GameIconAtlas/icon_home.png").value();
    // An empty onDisk means that no file is written at all, while "no picture" is a file that
    // cannot be decoded.
    const struct {
        std::string scheme, onDisk;
        size_t downloads;
    } cases[] = {{"home", "", 1}, {"velmora", "no picture", 1}, {"tandri", picture, 0}};
    const auto urlOf = [&](const std::string& scheme) {
        return server.ResourceUrl() + "pictures/" + scheme + "_new.png";
    };
    for (const auto& test : cases) {
        server.SetResource("pictures/" + test.scheme + "_new.png", picture);
        server.EditGame(test.scheme, [&](pb::GameInfo& game) { game.set_icon(urlOf(test.scheme)); });
        if (!test.onDisk.empty()) temp.Write(PictureCache::FileOf(urlOf(test.scheme)), test.onDisk);
    }
    // The icon addresses and the files must be in place by now, because the list is fetched during
    // this start.
    StartGameCentre();
    OpenFeed();
    ASSERT_TRUE(RunUntil([] {
        // all_of is true for an empty range, and the banner always passes, so at least one game
        // has to be shown before the result means anything.
        return Shown().size() > 1 && std::ranges::all_of(Shown(), [](const auto& shown) {
                   return shown.first == 0 || Image(shown.second.Find("SmallIcon/__SmallIcon")).GetSprite();
               });
    }));
    for (const auto& test : cases) {
        // The unreadable file must have been overwritten as well, so all three end up with the
        // same bytes.
        EXPECT_EQ(ReadFile(PictureCache::FileOf(urlOf(test.scheme))), picture) << test.scheme;
        EXPECT_EQ(server.Count("pictures/" + test.scheme), test.downloads) << test.scheme;
    }
}

TEST_F(Feed, TheCardAtTheTopPlaysItsPreviewAndAFailingOneIsTriedThreeTimes) {
    const fs::path preview = PictureCache::Folder() / "videos" / "home.mp4";
    StartGameCentre();
    OpenFeed();
    ASSERT_TRUE(RunUntil([&] { return fs::exists(preview); }));
    ASSERT_TRUE(page->Feed().PlayVideoItem());
    EXPECT_EQ(page->Feed().PlayVideoItem()->Game().scheme, "home");
    Ui().BackPage();
    Advance(0.5);

    // With the file gone, the second opening has to ask the server again.
    fs::remove(preview);
    server.Inject({.route = "streaming/home", .kind = Fault::Status, .value = 404, .times = Fault::kAlways});
    OpenFeed();
    // One successful download from the first opening and three failed tries make 4.
    ASSERT_TRUE(RunUntil([&] { return server.Count("streaming/home") == 4; }));
    // Two more seconds give a further try the time to show itself.
    for (int frame = 0; frame < 20; ++frame) Advance(0.1);
    RunUntilIdle();
    EXPECT_EQ(server.Count("streaming/home"), 4u) << "three tries in all, and then no more";
    EXPECT_FALSE(fs::exists(preview));
}

TEST_F(Feed, AGlideHoldsThePreviewAndTapsBack) {
    StartGameCentre();
    // Each card has a preview, so whichever one is chosen can play.
    ListGames(40, /*withPreviews=*/true);
    OpenFeed();
    ASSERT_TRUE(RunUntil([&] {
        const auto* card = page->Feed().PlayVideoItem();
        return card && card->GetState() == UIWaterfallCell::State::Playing;
    }));

    // A flick: quick moves, and a release without a rest.
    const Vec2 from = Transform(Grid()).WorldRect().Center();
    robot.Press(from);
    // The moves reach 480 units with no frame stepped between them, so the release still carries
    // speed.
    for (int move = 1; move <= 4; ++move) robot.MoveTo(from + Vec2{0, -120.f * move});
    robot.Release(from + Vec2{0, -480});
    // Single steps keep the test inside the glide; a long Advance would let it run out.
    Step();
    Step();
    ASSERT_THAT(page->Feed().PlayVideoItem()->GetState(), UIWaterfallCell::State::Paused);
    // A copy, since the grid may change its map during the tap. The last entry has the highest
    // index.
    const auto cards = Shown();
    const Transform card = std::prev(cards.end())->second;
    robot.Press(card.WorldRect().Center());
    robot.Release(card.WorldRect().Center());
    Step();
    EXPECT_FALSE(GameLauncher::Instance().CurrLaunchingGameVersionInfo()) << "a tap that stops a glide";

    Advance(3, 0.05);
    ASSERT_TRUE(page->Feed().PlayVideoItem());
    // Another card may have been chosen by now and still be loading, so only Paused is ruled out.
    EXPECT_NE(page->Feed().PlayVideoItem()->GetState(), UIWaterfallCell::State::Paused);
    Click(page->Feed().PlayVideoItem()->GetNode().Find("PlayButton"));
    EXPECT_TRUE(GameLauncher::Instance().CurrLaunchingGameVersionInfo());
}

TEST_F(Feed, AGuideWaitsForFiveQuietSecondsAndGoesAtATouchButNotAtAHover) {
    StartGameCentre();
    OpenFeed();
    const Node swipeGuide = InPage("Holder/Feed/__SwipeGuide");
    // Both guides are looked up while they hang under the feed. The click guide later moves onto a
    // card, where this path would not find it.
    const Node clickGuide = InPage("Holder/Feed/__ClickGuide");
    auto& storage = StorageManager::Instance().GetStorage<StorageBrisko>();
    Advance(4.5, 0.1);
    EXPECT_FALSE(swipeGuide.IsActiveSelf());
    // 4.5 and 1 make 5.5 seconds, just past the limit of five.
    Advance(1, 0.1);
    EXPECT_TRUE(swipeGuide.IsActiveSelf());
    Screenshot("feed_guide");

    for (const Vec2 point : {Vec2{100, 900}, Vec2{500, 600}}) robot.MoveTo(point);
    Advance(0.5, 0.1);
    EXPECT_TRUE(swipeGuide.IsActiveSelf()) << "a mouse that only hovers is no touch";
    ClickAt({360, 1100});
    Advance(0.1);
    EXPECT_FALSE(swipeGuide.IsActiveSelf());
    EXPECT_TRUE(storage.GuidedWaterfallSwipe());
    EXPECT_FALSE(storage.GuidedWaterfallClickGame());

    // The quiet time starts again at the touch. The swipe guide is now recorded as done, so the
    // click guide has its turn.
    Advance(5.5, 0.1);
    ASSERT_TRUE(clickGuide.IsActiveSelf());
    ASSERT_TRUE(page->Feed().PlayVideoItem());
    EXPECT_EQ(clickGuide.Parent(), page->Feed().PlayVideoItem()->GetNode())
        << "it points at the playing card";
}

}  // namespace
}  // namespace brisko
