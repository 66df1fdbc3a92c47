/*
 * Pins down the engine's frame loop: the order of component hooks, when nodes die, how routines
 * wait and stop, and where pool results arrive. Recorder and the routines append words to a shared
 * trace, the tests drive frames with Step, Advance or RunUntil, and then they compare the trace.
 * The order of the words is the contract under test.
 */
#include "tests/support/engine_test.h"

#include <thread>

#include "platform/engine/component.h"
#include "platform/engine/resources.h"
#include "platform/engine/thread_pool.h"
#include "platform/engine/time.h"

namespace brisko {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

// Writes a word to the trace for each hook it gets. It keeps a reference, so the trace must
// outlive the component.
class Recorder : public Component {
public:
    explicit Recorder(Trace& trace) : trace_(trace) {}
    Action onFrame;

private:
    void OnCreate() override { trace_.push_back("create"); }
    void OnEnable() override { trace_.push_back("enable"); }
    void OnFirstFrame() override { trace_.push_back("first"); }
    void OnFrame() override {
        // Runs before the word is written, so a throwing callback leaves no "frame" behind.
        if (onFrame) onFrame();
        trace_.push_back("frame");
    }
    void OnLateFrame() override { trace_.push_back("late"); }
    void OnDisable() override { trace_.push_back("disable"); }
    void OnDestroy() override { trace_.push_back("destroy " + GetNode().Name()); }
    void OnPause(bool paused) override { trace_.push_back(paused ? "pause" : "resume"); }
    void OnQuit() override { trace_.push_back("quit"); }

    Trace& trace_;
};

class Engines : public EngineTest {
protected:
    // Empties the trace as well, so the next expectation sees just what came after.
    Trace Take() { return std::exchange(trace, {}); }
    Component& Host() { return Node::Create("host").AddComponent<Component>(); }
    Trace trace;
};

TEST_F(Engines, ComponentsFollowTheirNode) {
    const Node parent = Node::Create("parent");
    const Node child = Node::Create("child", parent);
    child.AddComponent<Recorder>(trace);
    Step(2);
    // OnFirstFrame comes once, ahead of the first OnFrame; the second step repeats just the frame
    // and late hooks.
    EXPECT_THAT(Take(), ElementsAre("create", "enable", "first", "frame", "late", "frame", "late"));

    engine->SetPaused(true);
    // Pausing twice must be heard once.
    engine->SetPaused(true);
    engine->NotifyQuit();
    parent.SetActive(false);
    Step();
    EXPECT_THAT(Take(), ElementsAre("pause", "quit", "disable"));
    EXPECT_TRUE(child.IsActiveSelf());
    EXPECT_FALSE(child.IsActiveInHierarchy());

    parent.SetActive(true);
    parent.Destroy();
    // Destroy takes effect after the frame, which still runs in full: enable, frame and late come
    // before disable and destroy.
    EXPECT_TRUE(child) << "destruction waits for the end of the frame";
    Step();
    EXPECT_THAT(Take(), ElementsAre("enable", "frame", "late", "disable", "destroy child"));
    EXPECT_FALSE(child);
    EXPECT_EQ(child.Name(), "");
}

TEST_F(Engines, AHookMayThrowOrDestroyItsOwnNode) {
    expectExceptions = true;
    Trace ignored;
    Node::Create("thrower").AddComponent<Recorder>(ignored).onFrame = [] {
        throw std::runtime_error("boom");
    };
    const Node node = Node::Create("quitter");
    auto& quitter = node.AddComponent<Recorder>(trace);
    // The hooks for disabling and destroying run inside this call. OnFrame then finishes and adds
    // "frame" last, and neither a late hook nor a second frame follows.
    quitter.onFrame = [&] { node.DestroyNow(); };
    const auto late = quitter.Guard([] { ADD_FAILURE() << "outlived its owner"; });
    Step(2);
    // Guard ties the callback to its component, so calling it after the component is gone must do
    // nothing.
    Action{late}();
    EXPECT_THAT(trace, ElementsAre("create", "enable", "first", "disable", "destroy quitter", "frame"));
    EXPECT_TRUE(Logged("boom"));
    // Ends the engine while the local trace that the thrower refers to still exists.
    StopEngine();
}

TEST_F(Engines, FindLooksThroughUnnamedItemsOnly) {
    const Node page = Node::Create("page");
    const Node title = Node::Create("Title", Node::Create("Panel", Node::Create("", page)));
    EXPECT_EQ(page.Find("Panel/Title"), title);
    // Panel has a name, so a path may not skip it as it skips the unnamed item; FindDeep looks at
    // any depth.
    EXPECT_FALSE(page.Find("Title"));
    EXPECT_EQ(page.FindDeep("Title"), title);
    title.DestroyNow();
    EXPECT_FALSE(page.Find("Panel/Title"));
    EXPECT_THAT(page.Find("Panel").Children(), IsEmpty());
}

TEST_F(Engines, OnlyKeptNodesSurviveASceneLoad) {
    const Node kept = Node::Create("kept"), other = Node::Create("other");
    kept.KeepAcrossScenes();
    engine->LoadScene([] {});
    EXPECT_TRUE(kept);
    EXPECT_FALSE(other);
}

Routine Inner(Trace& trace) {
    co_await WaitSeconds(1);
    trace.push_back("second");
    throw std::runtime_error("inner");
}

Routine Outer(Trace& trace, const bool& ready) {
    trace.push_back("at once");
    co_await NextFrame();
    trace.push_back("frame");
    co_await EndOfFrame();
    trace.push_back("end");
    try {
        // An exception in the inner routine comes out of this co_await, as from a normal call.
        co_await Inner(trace);
    } catch (const std::runtime_error& error) {
        trace.push_back(error.what());
    }
    co_await WaitUntil([&] { return ready; });
    trace.push_back("ready");
}

TEST_F(Engines, RoutinesWaitOnGameTime) {
    bool ready = false;
    const RoutineHandle handle = Host().StartRoutine(Outer(trace, ready));
    // A routine runs up to its first co_await inside StartRoutine, before any frame.
    EXPECT_THAT(Take(), ElementsAre("at once"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("frame", "end"));
    // WaitSeconds counts scaled time, so at scale 0 even 3600 seconds do not end a wait of one.
    Time::SetScale(0);
    Advance(3600, 60);
    EXPECT_THAT(Take(), IsEmpty());
    Time::SetScale(1);
    Advance(1.1);
    EXPECT_THAT(Take(), ElementsAre("second", "inner"));
    ready = true;
    Step();
    EXPECT_THAT(Take(), ElementsAre("ready"));
    EXPECT_FALSE(handle.IsRunning());
}

// The handle is taken by reference because it is assigned once StartRoutine has returned, when the
// routine is already waiting. The first NextFrame gives that assignment time to happen.
Routine StopSelf(Trace& trace, const RoutineHandle& self) {
    co_await NextFrame();
    // Stopping does not cut off the code that is running; it goes on to the next co_await and
    // stays there.
    self.Stop();
    trace.push_back("went on");
    co_await NextFrame();
    trace.push_back("resumed");
}

TEST_F(Engines, AStoppedRoutineIsNeverResumed) {
    RoutineHandle handle;
    handle = Host().StartRoutine(StopSelf(trace, handle));
    Component& hidden = Host();
    hidden.StartRoutine(StopSelf(trace, handle));
    // Its node goes inactive before the first step, so this second routine adds no "went on" of
    // its own.
    hidden.GetNode().SetActive(false);
    Step(3);
    EXPECT_THAT(trace, ElementsAre("went on"));
}

TEST_F(Engines, PoolResultsArriveOnTheMainThread) {
    const auto main = std::this_thread::get_id();
    int results = 0;
    for (int i = 0; i < 50; ++i) {
        engine->Pool().Run(
            [] { return std::this_thread::get_id(); },
            [&](std::thread::id worker) { results += worker != main && std::this_thread::get_id() == main; });
    }
    EXPECT_TRUE(RunUntil([&] { return results == 50; }));
}

TEST_F(Engines, ResourcePathsStayInsideThePackage) {
    AddResource("a/b.txt", "text");
    EXPECT_EQ(Resources::Read("a/b.txt"), "text");
    // "a/../a/b.txt" would lead to the existing file, yet any step upwards is refused.
    for (const char* path : {"", "/etc/passwd", "../settings.json", "a/../a/b.txt", "a/missing"}) {
        EXPECT_FALSE(Resources::Find(path)) << path;
    }
}

}  // namespace
}  // namespace brisko
