/*
 * Drives the UI controls through a robot that clicks, drags, types and turns the wheel in a real
 * window. Each test shows a small piece of QML, wraps the resulting node in a typed handle such as
 * Button or ScrollView, and watches its signals. Input goes through the robot rather than straight
 * to the control, so hit areas, covering and the sharing of drags between views are tested too.
 * World positions have y pointing up, which is why an upward drag has a positive y.
 */
#include "platform/ui/controls.h"

#include "platform/ui/animator.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/views.h"
#include "tests/support/window_test.h"

namespace brisko {
namespace {

using testing::ElementsAre;
using Device = Robot::Device;

using ControlsTest = WindowTest;

// Puts the controls side by side for a screenshot, then checks that the window stops animating
// once nothing that moves is visible.
TEST_F(ControlsTest, TheGalleryDrawsAndThenRests) {
    const Node gallery = Show(R"(PageView {
        Dunes {}
        TitleBar { title: "Controls" }
        Column {
            x: 24; y: 140; width: 672; spacing: 20
            Row {
                spacing: 16
                PillButton { width: 213; text: "Primary" }
                PillButton { width: 213; text: "Secondary"; kind: PillButton.Secondary }
                PillButton { width: 213; text: "Receive"; kind: PillButton.Gold }
            }
            Row {
                spacing: 16
                PillButton { small: true; text: "Claim" }
                PillButton { small: true; text: "Go"; kind: PillButton.Secondary }
                PillButton { small: true; text: "Done"; interactable: false }
                RoundButton { icon: "play"; kind: RoundButton.Primary }
                RoundButton { icon: "delete" }
                Spinner { objectName: "Spinner"; width: 64 }
            }
            Card {
                width: 672; height: 3 * Theme.rowHeight
                Column {
                    width: parent.width
                    ListRow { text: "Wallet"; icon: "Art/wallet" }
                    ListRow { text: "Contact us"; icon: "Art/chat"; tint: Theme.skyTint; BadgeDot {} }
                    ListRow {
                        text: "Clear cache"; icon: "Art/broom"; tint: Theme.berryTint; divider: false
                        Label { text: "12.5M"; color: Theme.textSecondary }
                    }
                }
            }
            Rectangle {
                width: 672; height: 170; color: Theme.stageBottom; clip: true
                Rays { opacity: 0.2 }
                Cloud { x: 500; y: 20 }
                Sparkle { x: 40; y: 30; color: Theme.sun; Pulse { item: gift } }
                LipLabel { anchors.centerIn: parent; text: "Lucky Wheel"; size: 52; lipColor: Theme.nightTop; lip: 4 }
                RoundButton { x: 90; y: 80; kind: RoundButton.Glass; icon: "history" }
            }
            Row {
                spacing: 16
                Chip { text: "1280"; icon: "Art/coin"; color: Theme.card }
                Chip { text: "June"; size: 24; height: 44; color: Theme.accentTint; textColor: Theme.link }
                IconTile { id: gift; objectName: "Gift"; source: "Art/gift"; color: Theme.berryTint }
                IconTile { source: "Art/crown"; color: Theme.text; grey: true }
                LinkButton { text: "Policy" }
            }
            ProgressBar { width: 672; value: 0.62 }
            Paragraph {
                width: 672
                markup: "VIP can receive <color=#FF8500>100</color> <sprite name=TMP_BriskoCoin> and "
                      + "<color=#FF8500>2</color> <sprite name=TMP_SpinCoin> every day, which takes a second line."
            }
            TextField { width: 672; icon: "mail"; placeholder: "Your email" }
        }
    })");
    Screenshot("gallery");
    EXPECT_THAT(TextOf(gallery.Find("Title")), "Controls");
    // This has to hold before the gallery is hidden; otherwise the last check would pass even if
    // nothing had ever moved.
    EXPECT_TRUE(robot.IsAnimating());
    gallery.SetActive(false);
    Settle();
    EXPECT_FALSE(robot.IsAnimating());
}

TEST_F(ControlsTest, AButtonClicksWithinItsTouchAreaUnlessDisabledOrLeft) {
    // The button is 40 wide, so its drawn edge lies 20 from the centre. The clicks below show that
    // its touch area reaches further: 40 from the centre still counts, 50 does not.
    const Button button = Show("RoundButton { x: 300; y: 300; width: 40 }");
    int clicks = 0;
    button.OnClick().Add([&] { ++clicks; });
    const Vec2 center = button.WorldRect().Center();

    ClickAt(center + Vec2{40, 0}, Device::Finger);
    Click(button);
    EXPECT_EQ(clicks, 2);

    ClickAt(center + Vec2{50, 0});
    // The press starts on the button but is released 200 to its right, which must not count as a
    // click.
    Drag(button, {200, 0});
    button.SetInteractable(false);
    Click(button);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, ExclusiveTogglesSwitchEachOtherOff) {
    const Node row = Show(R"(Row {
        Toggle { objectName: "A"; width: 100; height: 100; exclusive: true; checked: true }
        Toggle { objectName: "B"; width: 100; height: 100; exclusive: true }
    })");
    std::vector<bool> changes;
    // Only A is watched, so the list shows both its own clicks and what B's clicks do to it.
    Toggle(row.Find("A")).OnValueChanged().Add([&](bool on) { changes.push_back(on); });
    // Clicking A while it is on changes nothing, since an exclusive toggle can't be clicked off.
    // The first click on B switches A off (false), the second changes nothing, and the last click
    // switches A on again (true) and B off.
    for (const char* name : {"A", "B", "B", "A"}) Click(row.Find(name));
    EXPECT_THAT(changes, ElementsAre(false, true));
    EXPECT_FALSE(Toggle(row.Find("B")).IsOn());
}

TEST_F(ControlsTest, AFieldDropsRefusedCharactersAndStopsAtItsLimit) {
    const InputField field = Show("TextField { y: 200; multiline: true }");
    std::vector<std::string> seen;
    field.SetCharacterLimit(4);
    // The validator sees single UTF-16 units. Refusing the surrogate range drops both halves of a
    // character such as the emoji below, so no lone half is left in the text.
    field.SetValidator([](char16_t unit) { return unit < 0xD800 || unit > 0xDFFF; });
    field.OnValueChanged().Add([&](const std::string& text) { seen.push_back(text); });

    Type(field, "aé");
    // This puts the cursor between "a" and "é". Of "😀bcde" the emoji is refused, "b" and "c" fill
    // the field to its limit of 4, and "d" and "e" no longer fit, which gives "abcé".
    PressKey(Robot::Key::Left);
    robot.Type("😀bcde");
    EXPECT_EQ(field.Text(), "abcé");
    // The length counts characters, not bytes: "é" takes two bytes in UTF-8, so the string itself
    // is 5 bytes long.
    EXPECT_EQ(field.Length(), 4);
    // Listeners must not see the refused character even for a moment, so every reported text is
    // checked and not just the last.
    EXPECT_THAT(seen, testing::Each(testing::Not(testing::HasSubstr("😀"))));
    EXPECT_THAT(seen, testing::Contains("abcé"));
}

// Both views can scroll by 2000: the feed shows 1000 of 3000 in height, the row 720 of 2720 in
// width. The row lies inside the feed, so a pointer over it could mean either view, and the
// direction decides.
class ScrollTest : public WindowTest {
protected:
    // A feed with a row in it that scrolls sideways.
    const ScrollView feed = Show(R"(ScrollView {
        width: 720; height: 1000
        Item {
            objectName: "Content"; width: 720; height: 3000
            ScrollView {
                objectName: "Row"; y: 400; width: 720; height: 200; horizontal: true
                Pressable { objectName: "Content"; width: 2720; height: 200 }
            }
        }
    })");
    // Members are initialised in the order of their declaration, so feed must stay above row. The
    // path goes through "Viewport", a node that the QML above doesn't mention.
    const ScrollView row = feed.Find("Viewport/Content/Row");
};

TEST_F(ScrollTest, ADragMovesTheViewOfItsAxisAndClicksNothing) {
    // The row's content can be pressed, so a drag that was also taken for a click would fail the
    // test here.
    Button(row.Content()).OnClick().Add([] { ADD_FAILURE() << "a drag became a click"; });
    for (const Device device : {Device::Mouse, Device::Finger}) {
        feed.SetContentPosition({});
        row.SetContentPosition({});
        Drag(row, {-300, 0}, device);
        // The content follows the pointer by less than the full 300, as a drag has to travel some
        // way before it is recognised; hence the loose bound.
        EXPECT_LT(row.ContentPosition().x, -200);
        EXPECT_EQ(feed.ContentPosition().y, 0);
        // A released drag may flick on. Stopping it here keeps the row still, so that the next
        // drag can be shown to leave it alone.
        row.StopMovement();

        const float sideways = row.ContentPosition().x;
        // This drag also starts on the row, but it is vertical and so has to reach the feed around
        // it.
        Drag(row, {0, 300}, device);
        EXPECT_GT(feed.ContentPosition().y, 200);
        EXPECT_NEAR(row.ContentPosition().x, sideways, 1);
        feed.StopMovement();
    }
}

TEST_F(ScrollTest, TheWheelScrollsTheFeedEvenOverTheRowAndStopsAtTheEnds) {
    Vec2 reported;
    feed.OnValueChanged().Add([&](Vec2 position) { reported = position; });
    Wheel(row, -2);
    // Two notches move the feed by 240, which is 120 a notch, although the pointer is over a row
    // that scrolls sideways.
    EXPECT_EQ(feed.ContentPosition(), (Vec2{0, 240}));
    // A hundred notches would be 12000, far past the range of 2000, so the feed stops at its end.
    // The reported position is normalised, with a vertical 0 at the bottom.
    Wheel(feed, -100);
    EXPECT_EQ(reported, (Vec2{0, 0}));

    // Counted from the bottom, 0.75 leaves a quarter of the 2000 above the view, which is the 500
    // expected below.
    feed.SetVerticalNormalizedPosition(0.75);
    // Switching the view off stops input from the wheel and from drags but keeps the position that
    // was set.
    feed.SetEnabled(false);
    Wheel(feed, 1);
    Drag(feed, {0, 200});
    EXPECT_EQ(feed.ContentPosition().y, 500);
}

TEST_F(ScrollTest, AQuickReleaseFlicksOnUntilStopped) {
    robot.Press({360, 400});
    // Six moves of 40 build up speed, and the release comes at the last point without a pause, so
    // the view still has a velocity when it is let go.
    for (float y = 440; y <= 640; y += 40) robot.MoveTo({360, y});
    robot.Release({360, 640});
    const float released = feed.ContentPosition().y;
    Step(10);
    EXPECT_GT(feed.ContentPosition().y, released + 50);
    EXPECT_GT(feed.Velocity().y, 0);

    // Stopping must end the motion at once: ten more frames may not move the content at all.
    feed.StopMovement();
    const Vec2 stopped = feed.ContentPosition();
    Step(10);
    EXPECT_EQ(feed.ContentPosition(), stopped);
}

TEST_F(ScrollTest, ListenersFollowADragThatTheViewHasTaken) {
    std::vector<Vec2> drags;
    row.AddComponent<PointerEvents>().received.Add([&](EventKind kind, const EventData& data) {
        // The full 300 from press to release is reported, although the scroll view uses the same
        // drag to move its content.
        if (kind == EventKind::EndDrag) drags.push_back(data.position - data.pressPosition);
    });
    Drag(row, {-300, 0});
    EXPECT_THAT(drags, ElementsAre(Vec2{-300, 0}));
    EXPECT_LT(row.ContentPosition().x, -200);
}

// Records the order of events on two plain nodes, one dragged onto the other, and then checks that
// a cover takes the pointer away from both.
TEST_F(ControlsTest, APlainNodeHearsThePointerUnlessCovered) {
    const Node view = Show(R"(Item {
        anchors.fill: parent
        Label { objectName: "Source"; width: 200; height: 200 }
        Item { objectName: "Target"; x: 400; width: 200; height: 200 }
        Blocker { objectName: "Cover"; visible: false }
    })");
    using enum EventKind;
    std::vector<EventKind> source, target;
    const auto listen = [&](const char* name, std::vector<EventKind>& heard) {
        view.Find(name).AddComponent<PointerEvents>().received.Add(
            [&heard](EventKind kind, const EventData&) {
                // UpdateSelected and runs of the same kind, such as Drag, depend on the number of
                // frames, and enter and exit on the pointer's path. Leaving them out makes the
                // sequence repeatable.
                const bool repeats = kind == UpdateSelected || (!heard.empty() && heard.back() == kind);
                if (!repeats && kind != PointerEnter && kind != PointerExit) heard.push_back(kind);
            });
    };
    listen("Source", source);
    listen("Target", target);

    // The names need their class here, because the using declaration above brings in event kinds
    // that are also called Drag and Click. The drag goes from the centre of Source at x 100 to x
    // 500, the centre of Target.
    WindowTest::Drag(view.Find("Source"), {400, 0});
    WindowTest::Click(view.Find("Target"));
    Wheel(view.Find("Target"), 1);
    // With Target selected by the click, Up arrives as Move, Return as Submit and Escape as
    // Cancel.
    for (const auto key : {Robot::Key::Up, Robot::Key::Return, Robot::Key::Escape}) PressKey(key);
    view.Find("Cover").SetActive(true);
    // The cover takes this click, so Source hears nothing more, while Target loses the selection.
    WindowTest::Click(view.Find("Source"));

    // There is no Click, since the pointer was released elsewhere. Deselect follows when Target is
    // clicked.
    EXPECT_THAT(source, ElementsAre(Select, PointerDown, InitializePotentialDrag, BeginDrag, Drag, PointerUp,
                                    EndDrag, Deselect));
    EXPECT_THAT(target, ElementsAre(Drop, Select, PointerDown, InitializePotentialDrag, PointerUp, Click,
                                    Scroll, Move, Submit, Cancel, Deselect));
}

TEST_F(ControlsTest, AGridPlacesCopiesOfItsTemplateUntilSwitchedOff) {
    const GridLayout grid = Show(R"(CellGrid {
        columns: 2; cellSize: Qt.size(100, 50); spacing: Qt.size(10, 20); topPadding: 5
        Template { objectName: "Cell"; Item { Label { objectName: "Name"; text: "cell" } } }
    })");
    Transform last = grid.Find("Cell");
    // Each copy is made from the one before it, so a copy must be as complete as the template,
    // down to the label inside.
    for (int i = 0; i < 4; ++i) last = Views::Copy(last, grid);
    EXPECT_EQ(TextOf(last.Find("Name")), "cell");
    // The template takes no cell, so the fourth copy is in the second column of the second row: x
    // is 100 + 10 = 110, y is 5 + 50 + 20 = 75.
    EXPECT_EQ(last.TopLeft(), (Vec2{110, 75}));
    // Two columns give 2 * 100 + 10 = 210, and two rows with the top padding 5 + 2 * 50 + 20 =
    // 125.
    EXPECT_EQ(grid.Size(), (Vec2{210, 125}));

    grid.SetEnabled(false);
    // With the layout off, a new copy isn't placed and stays at the origin.
    EXPECT_EQ(Transform(Views::Copy(last, grid)).TopLeft(), Vec2());
}

TEST_F(ControlsTest, AnAnimatorPlaysOneClipAtATimeAndRestsWhileHidden) {
    const Animator lamp = Show(R"(Item {
        id: lamp
        property int stateParameter
        states: State { name: "off"; PropertyChanges { target: lamp; opacity: 0.5 } }
        Clip { name: "win"; length: 400; NumberAnimation { target: lamp; property: "x"; from: 0; to: 80; duration: 400 } }
        Clip { name: "spin"; loops: Animation.Infinite; NumberAnimation { target: lamp; property: "y"; from: 0; to: 9 } }
    })");
    // QML gives the length in milliseconds, the handle in seconds.
    EXPECT_FLOAT_EQ(lamp.Clips().at(0).length, 0.4f);
    // The parameter "state" is found through the QML property stateParameter.
    EXPECT_TRUE(lamp.HasParameter("state"));
    // Applies a change, lets the window settle and tells whether anything still moves. An endless
    // clip still does; a finished or hidden one doesn't.
    const auto animatesAfter = [&](const Action& change) {
        change();
        Settle();
        return robot.IsAnimating();
    };
    EXPECT_TRUE(animatesAfter([&] { lamp.Play("spin"); }));
    EXPECT_FALSE(animatesAfter([&] { lamp.SetActive(false); }));
    // Showing the node again resumes the endless clip without another call to Play.
    EXPECT_TRUE(animatesAfter([&] { lamp.SetActive(true); }));
    // The second round shows that a finished clip can be played again. "spin" was still running
    // before the first, so the window only comes to rest if "win" has replaced it.
    for (int round = 0; round < 2; ++round) {
        lamp.SetTopLeft({});
        EXPECT_FALSE(animatesAfter([&] { lamp.Play("win"); }));
        EXPECT_EQ(lamp.TopLeft().x, 80);
    }
    // "off" is a state and not a clip, so it applies at once, without a frame in between.
    lamp.Play("off");
    EXPECT_EQ(lamp.Opacity(), 0.5);
}

}  // namespace
}  // namespace brisko
