/*
 * Scrolls lists in a test window and checks which items their cells show and which view a drag
 * moves. The grid tests call Build for the scene and then Init for the data, and ExpectWindow
 * compares the cells with the items they should show. The grid binds a small set of cells to new
 * items as old ones scroll out, so the tests watch the range of indexes and the number of
 * bindings. The last test nests a horizontal view in a vertical one and records which of them
 * reports.
 */
#include <fmt/format.h>

#include "framework/widgets/custom_scroll_rect.h"
#include "framework/widgets/grid_scroller.h"
#include "tests/support/window_test.h"

namespace brisko {
namespace {

using Device = Robot::Device;

class GridScrollerTest : public WindowTest {
protected:
    // Lines of 100 with gaps of 10 in a view of 400: four fit, and with the spare ones there are 6 x 2 cells.
    void Build(
        std::string_view viewSettings = {},
        std::string_view gridSettings = "columns: 2; cellSize: Qt.size(100, 100); spacing: Qt.size(10, 10)") {
        // The text passes through fmt, so its own braces are doubled, and the two single pairs
        // take the settings.
        root = Show(fmt::format(R"(Item {{
        ScrollView {{
            objectName: "View"; y: 400; width: 400; height: 400
            property Item itemTemplate: cell
            property Item scrollBar: bar
            property Item scrollBarAutoHide: fader
            {}
            CellGrid {{ leftPadding: 5; topPadding: 20; bottomPadding: 30; {} }}
            Template {{ id: cell; Label {{}} }}
        }}
        Item {{ id: bar; objectName: "Bar" }}
        Item {{ id: fader; objectName: "Fader"; property bool hidebyDefault: true }}
    }})",
                                viewSettings, gridSettings));
        view = root.Find("View");
        list = &view.AddComponent<GridScroller>();
    }

    void Init(int count, std::optional<Vec2> position = {}) {
        list->Init(
            [this](const Transform& cell, int index) {
                Label(cell).SetText(std::to_string(index));
                ++bindings;
            },
            count, position);
    }

    // Every cell that exists shows an item of this range, in that item's place.
    void ExpectWindow(int first, int count) {
        ASSERT_EQ(std::ssize(view.Content().Children()), count);
        for (int index = first; index < first + count; ++index) {
            const Transform cell = list->GetItemTransByIndex(index);
            ASSERT_EQ(TextOf(cell), std::to_string(index));
            // A vertical view fills rows of two and a horizontal one columns of two, so the parts
            // swap. Item 5 in a vertical view has steps (1, 2) and stands at (115, 240).
            const Vec2 steps = view.IsVertical() ? Vec2(index % 2, index / 2) : Vec2(index / 2, index % 2);
            EXPECT_EQ(cell.TopLeft(), (Vec2{5, 20} + steps * 110)) << index;
        }
    }

    Node root;
    ScrollView view;
    GridScroller* list = nullptr;
    int bindings = 0;
};

TEST_F(GridScrollerTest, DraggingRebindsOnlyTheCellsThatLeft) {
    Build();
    Init(1001);
    ExpectWindow(0, 12);
    // The odd last item needs a line of its own, which makes 501. No gap follows the last line,
    // hence the minus 10.
    EXPECT_EQ(view.Content().Height(), 20 + 501 * 110 - 10 + 30);
    const std::vector<Node> cells = view.Content().Children();

    Drag(view, {0, 300}, Device::Finger);
    // Without the top padding of 20, a scroll of 300 covers two whole lines of 110. Items 0 to 3
    // have left, and just their four cells are bound again.
    ExpectWindow(4, 12);
    EXPECT_EQ(bindings, 12 + 4);
    list->ScrollToEnd();
    // The window need not begin at a full line: item 1000 is alone in its line, yet twelve cells
    // stay in use, so the first is 1001 - 12.
    ExpectWindow(989, 12);
    view.SetContentPosition({0, -5000});
    ExpectWindow(0, 12);
    EXPECT_EQ(view.Content().Children(), cells);
}

TEST_F(GridScrollerTest, ScrollsSidewaysByItemAndByPage) {
    Build("horizontal: true");
    Init(40);
    list->ScrollToNextPage();
    list->ScrollToNextItem();
    EXPECT_NEAR(view.ContentPosition().x, -500, 0.1);
    // Without the padding of 5, a scroll of 500 covers four whole columns of two, so the window
    // starts at item 8.
    ExpectWindow(8, 12);
    list->ScrollToPreItem();
    // Two pages back would pass the start, so the position has to stop at exactly 0.
    for (int page = 0; page < 2; ++page) list->ScrollToPrevPage();
    EXPECT_EQ(view.ContentPosition().x, 0);
}

TEST_F(GridScrollerTest, GrowsAndShrinksDownToNothing) {
    Build();
    Init(3);
    EXPECT_FALSE(root.Find("Bar").IsActiveSelf());
    // A position of 0 means the end of the list here, so the window holds the last twelve of the
    // 30 items.
    Init(30, Vec2{0, 0});
    ExpectWindow(18, 12);
    EXPECT_TRUE(root.Find("Bar").IsActiveSelf());
    for (int count = 29; count >= 0; --count) {
        list->RemoveChildren(1);
        list->RefreshCurrent();
        // Above twelve items the window may start further down, so its lowest index is asked from
        // the grid. From twelve down the cells show the whole list, starting at 0.
        ExpectWindow(count > 12 ? list->GetItemDict().begin()->first : 0, std::min(count, 12));
        EXPECT_FALSE(list->GetItemTransByIndex(count));
    }
    list->RemoveChildren(1);
    // With no lines left the gap is still taken off: 20 - 10 + 30.
    EXPECT_EQ(view.Content().Height(), 40);
    Init(2);
    ExpectWindow(0, 2);
}

TEST_F(GridScrollerTest, SurvivesZeroSizesAndAPageThatClosesWhileBinding) {
    // Zero columns and sizes leave no line length to divide by, yet Init and paging still have to
    // return.
    Build("", "columns: 0; cellSize: Qt.size(0, 0)");
    list->RemoveChildren(1);
    Init(5);
    list->ScrollToNextPage();
    EXPECT_EQ(list->GetItemDict().size(), 2u);

    // The first binding destroys the view and the grid with it, so Init must touch neither
    // afterwards, and list must not be used from here on.
    list->Init([this](const Transform&, int) { root.DestroyNow(); }, 4);
    EXPECT_FALSE(view);
}

TEST_F(GridScrollerTest, TheBarShowsWhileScrollingAndThenFades) {
    Build();
    Init(100);
    const Transform bar = root.Find("Fader");
    Advance(1);
    EXPECT_EQ(bar.Opacity(), 0);

    const Vec2 start = view.WorldRect().Center();
    // The press is held through the loop, so the opacity is read while the drag is still going on.
    robot.Press(start);
    for (float y = 20; y <= 200; y += 20) {
        robot.MoveTo(start + Vec2{0, y});
        Step();
    }
    EXPECT_EQ(bar.Opacity(), 1);
    robot.Release(start + Vec2{0, 200});
    Advance(4);
    EXPECT_EQ(bar.Opacity(), 0);
}

using CustomScrollRectTest = WindowTest;

TEST_F(CustomScrollRectTest, ADragGoesToTheViewOfItsAxisWhichAloneReportsIt) {
    const ScrollView feed = Show(R"(ScrollView {
      width: 720; height: 1280
      Item {
          width: 720; height: 3000
          ScrollView { objectName: "Row"; y: 700; width: 720; height: 200; horizontal: true; Item { width: 3000; height: 200 } }
      }
  })");
    const ScrollView row = feed.FindDeep("Row");
    std::vector<std::string> reports;
    for (const auto& [view, name] : {std::pair{feed, "feed"}, {row, "row"}}) {
        auto& rect = view.AddComponent<CustomScrollRect>();
        // The name is copied into the callback, because the loop variable is gone when a drag
        // ends.
        rect.onHorizontalDragEndCallback.Add(
            [&, name = name](Vec2 by) { reports.push_back(fmt::format("{} left {}", name, by.x < -150)); });
        rect.onVerticalDragEndCallback.Add(
            [&, name = name](Vec2 by) { reports.push_back(fmt::format("{} up {}", name, by.y > 150)); });
    }

    for (const Device device : {Device::Mouse, Device::Finger}) {
        reports.clear();
        for (const ScrollView& view : {feed, row}) view.SetContentPosition({});
        Drag(row, {-200, 30}, device);
        EXPECT_LT(row.ContentPosition().x, -100);
        EXPECT_EQ(feed.ContentPosition().y, 0);

        // Leftover movement would shift the row during the next drag and spoil the comparison.
        row.StopMovement();
        const float rowPosition = row.ContentPosition().x;
        // This drag starts on the row but runs mostly along y, so the feed has to follow while the
        // row stays where it is.
        Drag(row, {-30, 200}, device);
        EXPECT_EQ(row.ContentPosition().x, rowPosition);
        EXPECT_GT(feed.ContentPosition().y, 100);
        EXPECT_THAT(reports, testing::ElementsAre("row left true", "feed up true"));
        feed.StopMovement();
    }
}

}  // namespace
}  // namespace brisko
