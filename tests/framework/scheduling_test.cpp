/*
 * Checks how objects that live once are created and how work is timed: update hooks, debounced and
 * frozen actions, routines and background tasks. Time moves only when a test calls Step, Advance
 * or RunUntil, so most cases come down to adding up simulated seconds. Actions write their names
 * to a trace, whose order is then compared. Delivery on the main thread and removal during a
 * running call are the recurring concerns.
 */
#include <thread>

#include "framework/core/singleton.h"
#include "framework/scheduling/application_manager.h"
#include "framework/scheduling/async_task_manager.h"
#include "framework/scheduling/delay_action_manager.h"
#include "framework/scheduling/update_event_scheduler.h"
#include "tests/support/engine_test.h"

namespace brisko {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class Scheduling : public EngineTest {
protected:
    // The text is copied but the fixture is held by pointer, so the action must not run after the
    // test is over.
    Action Note(std::string text) {
        return [this, text] { trace.push_back(text); };
    }
    std::vector<std::string> trace;
};

struct Service : Manager<Service> {
    // Records the node's name at creation and whether InitImmediately had already run, so the
    // order of the set-up steps can be checked later.
    void OnCreate() override { nameWhenMade = GetNode().Name() + (inits ? " after init" : ""); }
    void InitImmediately() override { ++inits; }
    int inits = 0;
    std::string nameWhenMade;
};

TEST_F(Scheduling, AManagerIsAdoptedFromTheSceneOrMadeOnce) {
    Service& placed = Node::Create("placed").AddComponent<Service>();
    EXPECT_EQ(&Service::Instance(), &placed);
    // An adopted component keeps its node as it was and is not initialized by Instance(); that
    // happens only to one that Instance() makes itself.
    EXPECT_EQ(placed.inits, 0);
    EXPECT_EQ(placed.GetNode().Name(), "placed");
    EXPECT_FALSE(placed.GetNode().IsHiddenInHierarchy() || placed.GetNode().IsKeptAcrossScenes());

    placed.GetNode().DestroyNow();
    Service& made = Service::Instance();
    EXPECT_EQ(&Service::Instance(), &made);
    EXPECT_EQ(made.inits, 1);
    // It was made on a node that had no name yet, and before it was set up.
    EXPECT_EQ(made.nameWhenMade, "");
    EXPECT_THAT(made.GetNode().Name(), EndsWith("Service (Singleton)"));
    EXPECT_TRUE(made.GetNode().IsHiddenInHierarchy() && made.GetNode().IsKeptAcrossScenes());
}

class Plain : public Singleton<Plain> {
public:
    void OnDestoryInstance() override { ++cleanUps; }
    int cleanUps = 0;

private:
    // The constructor is private, so the base class has to be a friend to create the object.
    friend Singleton;
    Plain() = default;
};

TEST_F(Scheduling, ASingletonCleansUpOnlyWhenDestroyed) {
    // Destroying without an instance must neither fail nor create one.
    Plain::Destroy();
    EXPECT_FALSE(Plain::HasInstance());
    Plain& first = Plain::Instance();
    // Create replaces the current instance without cleaning it up; only Destroy calls the hook.
    // Reading first and second afterwards needs both objects to stay allocated.
    Plain& second = Plain::Create();
    Plain::Destroy();
    EXPECT_EQ(first.cleanUps, 0);
    EXPECT_EQ(second.cleanUps, 1);
    EXPECT_NE(&Plain::Instance(), &second);
}

struct Hook : IUpdateable {
    void Update() override {
        ++calls;
        if (action) action();
    }
    int calls = 0;
    Action action;
};

TEST_F(Scheduling, IntervalsDoNotCatchUpAndUnhookingSkipsNobodyElse) {
    auto& scheduler = UpdateEventScheduler::Instance();
    Hook quitter, follower, evicted, half;
    // Quitter runs first and removes itself and evicted in the middle of the pass. Follower must
    // still get its turn, and evicted must not be called any more.
    quitter.action = [&] {
        scheduler.UnhookUpdate(quitter);
        scheduler.UnhookUpdate(evicted);
    };
    for (Hook* hook : {&quitter, &follower, &follower, &evicted}) scheduler.HookSecondUpdate(*hook);
    scheduler.HookHalfSecondUpdate(half);
    // This hook is destroyed at the end of the statement, so its destructor has to unhook it or
    // the next frame would call a dead object.
    scheduler.HookUpdate(*std::make_unique<Hook>());

    Advance(3, 0.25);
    // One step of 100 seconds adds a single call, not a hundred: follower gets three from the
    // seconds before and one from this.
    Step(1, 100);
    EXPECT_EQ(quitter.calls, 1);
    EXPECT_EQ(evicted.calls, 0);
    EXPECT_EQ(follower.calls, 4);
    EXPECT_EQ(half.calls, 5);
}

TEST_F(Scheduling, DebounceRunsTheLastActionOnceOnTheMainThread) {
    // The action below throws on purpose, and the fixture has to be told to expect that.
    expectExceptions = true;
    auto& debounce = DelayActionManager::Instance();
    debounce.DebounceInMainThread("key", 1000, Note("replaced"));
    // A delay of 0 runs the action and also drops the pending "replaced", which would otherwise
    // have run at 1.0 seconds.
    debounce.DebounceInMainThread("key", 0, Note("at once"));
    Advance(0.8);
    std::jthread([&] {
        // Asked for at 0.8 seconds, this is due at 1.8, so at 1.7 the trace is still unchanged.
        // The key must be free again before the action runs, since it debounces the same key from
        // within, and the exception must not undo that.
        debounce.DebounceInMainThread("key", 1000, [&] {
            trace.push_back("last");
            debounce.DebounceInMainThread("key", 1, Note("from within"));
            throw std::runtime_error("boom");
        });
    }).join();
    Advance(0.9);
    EXPECT_THAT(trace, ElementsAre("at once"));
    Advance(2);
    EXPECT_THAT(trace, ElementsAre("at once", "last", "from within"));
}

TEST_F(Scheduling, AFrozenKeySkipsItsAction) {
    for (const char* name : {"first", "frozen", "thawed"}) {
        // The calls come at 0, 0.7 and 1.4 seconds. The second is skipped and does not renew the
        // freeze, or the third would be skipped too.
        SingleActionManager::Instance().ExecuteOnceInFreezeTime("key", 1000, Note(name));
        Advance(0.7);
    }
    EXPECT_THAT(trace, ElementsAre("first", "thawed"));
}

// The counter is held by reference for the life of the routine, so it must outlive it.
Routine CountForEver(int& steps) {
    for (;;) {
        ++steps;
        co_await WaitSeconds(1);
    }
}

TEST_F(Scheduling, TheHostRunsTrackedOwnedAndManualRoutines) {
    auto& host = ApplicationManager::Instance();
    int tracked = 0, owned = 0, manual = 0;
    auto owner = std::make_unique<Lifetime>();
    host.StartRoutine(CountForEver(tracked));
    host.StartRoutine(*owner, CountForEver(owned));
    host.StartRoutineManual(CountForEver(manual));
    host.InvokeAfterFrames(0, Note("now"));
    host.InvokeAfterFrames(2, Note("two frames"));
    host.Invoke(3, Note("spared"));

    Step(2, 0.5);
    EXPECT_THAT(trace, ElementsAre("now", "two frames"));
    // Ends the owned routine after 1 second, with the counts at 0 and 1 seconds made.
    owner.reset();
    Step(2, 0.5);
    // At 2 seconds this stops the tracked routine at 3 counts. The manual one goes on to 5 at 4
    // seconds, and the Invoke due at 3 seconds still fires.
    host.StopAllRoutines();
    Step(4, 0.5);
    EXPECT_THAT((std::vector{tracked, owned, manual}), ElementsAre(3, 2, 5));
    EXPECT_EQ(trace.back(), "spared");
}

struct NumberedTask : Task {
    NumberedTask(int number, std::vector<int>& finished) : number(number), finished(finished) {}
    Priority GetPriority() const override { return Priority::Normal; }
    bool ThreadSafe() const override { return true; }
    void Execute() override {
        if (number == 2) throw std::runtime_error("boom");
    }
    // A failed task finishes too, marked by a negative number. The test reads the vector without a
    // lock, so this must not run beside it on the worker.
    void OnFinish() override { finished.push_back(exception ? -number : number); }

    int number;
    std::vector<int>& finished;
};

TEST_F(Scheduling, TasksFinishInOrderAlsoAfterTheWorkerWentIdle) {
    std::vector<int> finished;
    for (int number : {1, 2, 3})
        AsyncTaskManager::Instance().AddTask(std::make_shared<NumberedTask>(number, finished));
    ASSERT_TRUE(RunUntil([&] { return finished.size() == 3; }));
    // The long idle time makes the worker stop; the next AddTask has to start one again.
    Advance(301, 1);
    EXPECT_TRUE(Logged("StopThread"));
    AsyncTaskManager::Instance().AddTask(std::make_shared<NumberedTask>(4, finished));
    ASSERT_TRUE(RunUntil([&] { return finished.size() == 4; }));
    EXPECT_THAT(finished, ElementsAre(1, -2, 3, 4));
}

}  // namespace
}  // namespace brisko
