/*
 * Steps canvas timers frame by frame, and tries the node, transform and list helpers on small
 * scenes. CanvasTest puts a MainCanvas on a new node, and its callbacks store the current frame
 * number, so a list such as 5 and 10 says exactly when a timer fired. Time passes through Step
 * alone. The helper tests build their own nodes, call the helpers and read the nodes back.
 */
#include "framework/ui/canvas/base_canvas.h"
#include "framework/ui/canvas/view_event_trigger.h"
#include "framework/ui/nodes/miscs.h"
#include "framework/ui/nodes/node_component.h"
#include "framework/ui/nodes/node_hierarchy.h"
#include "framework/ui/nodes/node_visitor.h"
#include "platform/engine/time.h"
#include "tests/support/window_test.h"

namespace brisko {
namespace {

using testing::ElementsAre;
using namespace ExtensionMethods;

class CanvasTest : public EngineTest {
protected:
    Action NoteFrame() {
        return [this] { frames.push_back(Time::Frame()); };
    }

    BaseCanvas& canvas = Node::Create("Canvas").AddComponent<MainCanvas>();
    std::vector<int64_t> frames;
};

TEST_F(CanvasTest, ATimerRunsOutOnceItsDurationIsExceededAndCanRestartItself) {
    // The timer runs without a StartRun. Four steps of 0.25 only reach the duration of 1, so the
    // fifth fires, and the restart inside the callback fires five frames later, at 10.
    const auto timer = canvas.CreateTimer(1);
    timer->TimeUpCallback = [&] {
        NoteFrame()();
        if (frames.size() == 1) timer->StartRun(true);
    };
    Step(12, 0.25);
    // A timer that ran out without a restart in its callback is finished, so this start adds no
    // third frame.
    timer->StartRun(true);
    Step(12, 0.25);
    EXPECT_THAT(frames, ElementsAre(5, 10));
}

TEST_F(CanvasTest, ATriggerRepeatsUntilPausedOrDestroyed) {
    const auto timer = canvas.CreateInfiniteTimer(1);
    timer->TriggerCallback = [&] {
        // Destroy comes before the note, so the third firing is still recorded, but no fourth one
        // follows.
        if (frames.size() == 2) timer->Destroy();
        NoteFrame()();
    };
    Step(10, 0.25);
    // Frames 11 to 20 pass while the timer is paused. Four steps after the resume it fires again,
    // at 24.
    timer->StopRun();
    Step(10, 0.25);
    timer->StartRun();
    Step(20, 0.25);
    EXPECT_THAT(frames, ElementsAre(6, 10, 24));
}

TEST_F(CanvasTest, ATimerMadeByACallbackWaitsForTheNextFrame) {
    // The outer timer fires on frame 1. If the inner one ran in the same pass, the list would hold
    // 1 instead of 2.
    canvas.CreateTimer(0)->TimeUpCallback = [&] { canvas.CreateTimer(0)->TimeUpCallback = NoteFrame(); };
    Step(3);
    EXPECT_THAT(frames, ElementsAre(2));
}

using NodeHelpersTest = WindowTest;

TEST_F(NodeHelpersTest, TriggersRunInOrderUntilTheirNodeIsHidden) {
    const Node node = Show("Item { width: 100; height: 100 }");
    auto& trigger = node.AddComponent<ViewEvent::ViewEventTrigger>();
    std::string ran;
    for (const char name : {'a', 'b'})
        trigger.AddTrigger({EventKind::Click, [&ran, name](const EventData&) { ran += name; }});
    trigger.AddTrigger({EventKind::Click, {}});
    Click(node);
    // Hiding silences the click triggers even after the node is shown again, so the second click
    // adds only the c of the new pointer-down trigger.
    node.SetActive(false);
    node.SetActive(true);
    trigger.AddTrigger({EventKind::PointerDown, [&](const EventData&) { ran += 'c'; }});
    Click(node);
    EXPECT_EQ(ran, "abc");
    EXPECT_EQ(trigger.triggers.size(), 3u);
}

TEST_F(NodeHelpersTest, SearchesGoDepthFirstAndSkipTheirStart) {
    const Node root = Show(R"(Item {
        Item { objectName: "First"; Label { objectName: "X" } }
        Label { objectName: "X"; visible: false }
    })");
    root.SetName("X");
    std::vector<Node> found;
    NodeVisitor::FindChildren(root, "X", found);
    ASSERT_THAT(found, ElementsAre(root.Find("First/X"), root.Find("X")));
    EXPECT_EQ(NodeVisitor::FindChild(root, "X"), found[0]);
    EXPECT_EQ(TransformExtension::GetActiveChildCount(root), 1);

    struct Mark : Component {};
    root.AddComponent<Mark>();
    // The root has a Mark too, but the search skips its start and returns the one created here.
    const Mark* mark = NodeComponent::GetOrCreateComponent<Mark>(found[1]);
    EXPECT_EQ(NodeVisitor::FindComponentInChildren<Mark>(root), mark);
    EXPECT_EQ(NodeComponent::GetOrCreateComponent<Mark>({}), nullptr);

    SetLayer(root, 5, true);
    // The layer reaches the visible label inside First, but neither First itself nor the hidden
    // label; the sum below checks both.
    EXPECT_EQ(Transform(found[0]).Layer(), 5);
    EXPECT_EQ(Transform(found[1]).Layer() + Transform(root.Find("First")).Layer(), 0);

    DestroyChildren(root);
    // Destruction waits for the frame to pass, so the children stay attached until Step.
    EXPECT_TRUE(HasDirectChild(root, found[1]));
    Step();
    EXPECT_TRUE(root.Children().empty());
}

TEST_F(NodeHelpersTest, AxisOperationsChangeOneComponentAndCopiesComeFromTheTemplate) {
    AddView("Cell", "Item { width: 40; height: 40 }");
    const Transform cell = Miscs::LoadResource<ViewTemplate>("Assets/Resources/Cell").Instantiate();
    EXPECT_FALSE(Miscs::LoadResource<ViewTemplate>("Missing"));
    cell.SetLocalPosition({1, 2, 3});
    AddLocalPositionX(cell, 10);
    SubPositionY(cell, 4);
    SetLocalScaleY(cell, 2);
    SubLocalEulerAnglesZ(cell, 30);
    EXPECT_LT((cell.LocalPosition() - Vec3{11, -2, 3}).SquaredLength(), 0.001);
    EXPECT_EQ(cell.LocalScale(), (Vec3{1, 2, 1}));
    EXPECT_EQ(cell.LocalEulerAngles(), (Vec3{0, 0, -30}));

    // The quaternion is a quarter turn about z, as 0.7071 is both the sine and the cosine of 45
    // degrees.
    const Transform copy = NodeInstantiate::Instantiate(cell, {5, 6, 0}, {0, 0, 0.70710678f, 0.70710678f});
    EXPECT_EQ(copy.Size(), (Vec2{40, 40}));
    EXPECT_NEAR(copy.LocalEulerAngles().z, 90, 0.01);
    // The cell becomes the child: it snaps to the position of the copy, and its y scale of 2 goes
    // back to 1.
    NodeHierarchy::ChangeParent(cell, copy, true);
    EXPECT_EQ(cell.Position(), copy.Position());
    EXPECT_EQ(cell.LocalScale(), Vec3::All(1));
}

TEST_F(NodeHelpersTest, ListsAndEnumerations) {
    std::vector<int> numbers{5, -1, 7};
    EXPECT_EQ(SeekAddPosition(numbers), 1);
    numbers[1] = 0;
    // With no -1 left, the call appends one and returns its index, so it changes the list. A 0
    // counts as taken.
    EXPECT_EQ(SeekAddPosition(numbers), 3);
    EXPECT_THAT(numbers, ElementsAre(5, 0, 7, -1));

    std::vector<Node> nodes{Node::Create("Kept"), Node::Create("Gone")};
    std::vector<std::pair<Node, int>> scores{{nodes[0], 1}, {nodes[1], 2}};
    ExpandToInclude(nodes, 4);
    EXPECT_EQ(nodes.size(), 5u);
    // The key in scores refers to the same node and turns null with it, so one entry stays in each
    // list.
    nodes[1].DestroyNow();
    RemoveAllNulls(nodes);
    RemoveNullKeys(scores);
    EXPECT_EQ(nodes.size() + scores.size(), 2u);

    const auto parse = [](const char* text) {
        return ToEnum(text, EventKind::Cancel, {{"Drag", EventKind::Drag}});
    };
    EXPECT_EQ(parse("Drag"), EventKind::Drag);
    // Digits are read as the numeric value, while a name must match in case or the fallback is
    // returned.
    EXPECT_EQ(parse("4"), EventKind::Click);
    EXPECT_EQ(parse("drag"), EventKind::Cancel);
    // Layer numbers wrap at 32, so 33 means bit 1, which the mask has set.
    EXPECT_TRUE(ContainsLayer(0b10, 33));
}

}  // namespace
}  // namespace brisko
