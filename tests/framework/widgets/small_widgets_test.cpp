/*
 * Builds small scenes in a live window, attaches behaviour components to their nodes, lets frames
 * or seconds pass, and compares what is drawn, opened or left active with exact expectations. Text
 * and properties go in through the scene or the component, and the tests read the outcome back
 * from the label, the node tree or the rendered pixels. BuildLinks replaces the label held by the
 * fixture, so positions taken later refer to that label.
 */
#include "framework/widgets/bm_font_scale.h"
#include "framework/widgets/link_image_text.h"
#include "framework/widgets/rounded_image.h"
#include "framework/widgets/small_behaviours.h"
#include "tests/support/opened_links.h"
#include "tests/support/window_test.h"

namespace brisko {
namespace {

using testing::ElementsAre;

class SmallWidgetsTest : public WindowTest {
protected:
    LinkImageText& BuildLinks(const std::string& text) {
        label = Show("Label { x: 100; y: 300; width: 400; size: 32; wrapMode: Text.Wrap }");
        auto& links = label.AddComponent<LinkImageText>();
        links.SetText(text);
        return links;
    }

    Label label;
    // A reference to the recorder's list, so a test can clear it between two rounds of taps.
    std::vector<std::string>& opened = OpenedLinks::Record();
};

TEST_F(SmallWidgetsTest, LinksAreColouredAndIndexedByWhatIsDrawn) {
    const auto& links = BuildLinks("ab <a href=t>cd</a> <color=#FF0000>é</color><a href=u>f g</a>");
    EXPECT_EQ(label.Text(),
              "ab <color=#3ca74b>cd</color> <color=#FF0000>é</color><color=#3ca74b>f g</color>");
    // The first pair counts UTF-8 bytes with link tags dropped but colour tags kept: "ab cd " is
    // 6, the opening colour tag 15, é 2 and the closing tag 8, so "f g" starts at 31. The second
    // pair fits four vertices per visible glyph and none for spaces: "cd" is glyphs 2 and 3, hence
    // 8 to 15, and "f g" is glyphs 5 and 6, hence 20 to 27.
    EXPECT_THAT(links.HrefInfos(),
                ElementsAre(testing::FieldsAre(3, 5, 8, 15, "t"), testing::FieldsAre(31, 34, 20, 27, "u")));
}

TEST_F(SmallWidgetsTest, ATapOpensTheLinkUnderItIfItIsSafe) {
    const auto& links = BuildLinks(
        "<a href=https://a.example>a link that is long enough to be wrapped</a>\n"
        "<a href=mailto:b@b.example>mail</a> plain words <a href=file:///etc/passwd>file</a>");
    const auto boxesOf = [&](size_t link) { return links.Boxes(links.HrefInfos().at(link)); };
    // The long link wraps into two boxes, and the tap goes to the second, so a link must also
    // react on its continuation line.
    ASSERT_EQ(boxesOf(0).size(), 2u);
    ClickAt(label.LocalToWorld(boxesOf(0)[1].Center()));
    ClickAt(label.LocalToWorld(boxesOf(1)[0].Center()));
    ClickAt(label.LocalToWorld(boxesOf(2)[0].Center()));
    EXPECT_THAT(opened, ElementsAre("https://a.example", "mailto:b@b.example"));
    EXPECT_TRUE(Logged("点击了 file:///etc/passwd"));

    opened.clear();
    // This text goes straight to the label, not through the component, which has one frame to
    // notice it before the boxes are read.
    label.SetText("above\nabove\nabove\n<a href=https://c.example>c</a> and more");
    Step();
    const Vec2 centre = boxesOf(0).at(0).Center();
    // No tap is on the centre itself, and exactly one of the three is expected to open the link.
    for (const Vec2 off : {Vec2{0, 50}, {0, 100}, {100, 0}}) ClickAt(label.LocalToWorld(centre + off));
    EXPECT_THAT(opened, ElementsAre("https://c.example"));
}

TEST_F(SmallWidgetsTest, InlinePicturesComeOnlyFromThePackage) {
    const std::string red =
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"><rect width="8" height="8" fill="red"/></svg>)";
    AddResource("Art/red.svg", red);
    // The same valid picture lies outside the resources, so the absolute path below cannot fail
    // merely because its file is missing.
    temp.Write("outside.svg", red);
    const auto quad = [](const std::string& name, const std::string& size) {
        return " <quad name=" + name + " size=" + size + " width=1 />";
    };
    auto& links = BuildLinks("x" + quad("Art/red", "50%") + quad("../outside", "40") +
                             quad((temp / "outside").string(), "40") + quad("Art/red", "40"));
    const auto drawn = [&] {
        std::vector<Rect> boxes;
        for (const Image image : label.Children()) {
            if (image.IsActiveSelf() && image.GetSprite()) boxes.push_back(image.WorldRect());
        }
        return boxes;
    };
    // Only the last quad is drawn: the percentage size, the climbing path and the absolute path
    // give no picture.
    ASSERT_EQ(drawn().size(), 1u);
    EXPECT_NEAR(drawn()[0].width, 40, 0.5);
    EXPECT_EQ(robot.ColorAt(label.LocalToWorld(label.QuadBoxes().back().Center())).Rgb(), 0xFF0000u);
    links.SetText("none");
    EXPECT_TRUE(drawn().empty());
}

TEST_F(SmallWidgetsTest, ARoundedImageLeavesItsCornersOut) {
    AddResource(
        "Art/red.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2 1"><rect width="2" height="1" fill="red"/></svg>)");
    // The radius of 500 behaves like 100, half the height. The corner circle is then centred at
    // (100, 0): (160, 60) is about 85 away and inside, (180, 80) is about 113 away and outside.
    const Image image =
        Show(R"(Picture { width: 400; height: 200; source: "Art/red"; property real cornerRadius: 500 })");
    image.AddComponent<RoundedImage>();
    const auto isRedAt = [&](Vec2 local) {
        return robot.ColorAt(image.LocalToWorld(local)).Rgb() == 0xFF0000;
    };
    for (const Vec2 side : {Vec2{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
        EXPECT_TRUE(isRedAt({160 * side.x, 60 * side.y}));
        EXPECT_FALSE(isRedAt({180 * side.x, 80 * side.y}));
    }
    const Mesh chamfered = RoundedImage::BuildMesh({0, 0, 10, 10}, 2, 0, {});
    EXPECT_EQ(std::pair(chamfered.vertices.size(), chamfered.triangles.size()), std::pair(20ul, 10ul));
    EXPECT_TRUE(RoundedImage::BuildMesh({0, 0, 0, 10}, 2, 4, {}).vertices.empty());
}

TEST_F(SmallWidgetsTest, AFontIsFittedForThreeSecondsAndNeverGrowsBeyondItsFirstSize) {
    const std::string longText = "a text that needs a good many lines at its first size";
    label = Show("Label { width: 200; height: 80; size: 30; wrapMode: Text.Wrap }");
    label.SetText(" " + longText + "\n");
    label.AddComponent<BMFontScale>();
    Advance(0.1);
    EXPECT_EQ(label.Text(), longText);
    EXPECT_LE(label.PreferredHeight(), 80);
    // One size larger must overflow, which proves that the fit chose the largest whole size and
    // not just a small one.
    label.SetFontSize(label.FontSize() + 1);
    EXPECT_GT(label.PreferredHeight(), 80);

    label.SetText("short");
    Advance(3);
    EXPECT_EQ(label.FontSize(), 30);
    // By now 3.1 seconds have passed since the component was added, so the long text is no longer
    // fitted and keeps size 30.
    label.SetText(longText);
    Advance(0.1);
    EXPECT_EQ(label.FontSize(), 30);
}

TEST_F(SmallWidgetsTest, NodesFollowAndWatchAReference) {
    const Node root = Show(R"(Item {
      Item { id: goal; objectName: "Goal"; x: 300; y: 200 }
      Item { objectName: "Chaser"; property Item reference: goal }
      Item { objectName: "Lost" }
  })");
    const Transform chaser = root.Find("Chaser");
    for (const char* name : {"Chaser", "Lost"}) root.Find(name).AddComponent<DistanceWatcher>();
    Step();
    EXPECT_TRUE(chaser.IsActiveSelf());
    EXPECT_FALSE(root.Find("Lost").IsActiveSelf());
    chaser.AddComponent<PositionFollower>();
    // Two frames let the watcher see the move whichever component runs first; having arrived, the
    // chaser is switched off, as "Lost" was for having no reference.
    Step(2);
    EXPECT_EQ(chaser.TopLeft(), (Vec2{300, 200}));
    EXPECT_FALSE(chaser.IsActiveSelf());
}

TEST_F(SmallWidgetsTest, AButtonOpensItsLink) {
    const Node button =
        Show(R"(Pressable { width: 200; height: 100; property string url: "https://brisko.example/" })");
    button.AddComponent<OpenLinkBehaviour>();
    Step();
    Click(button);
    EXPECT_THAT(opened, ElementsAre("https://brisko.example/"));
}

}  // namespace
}  // namespace brisko
