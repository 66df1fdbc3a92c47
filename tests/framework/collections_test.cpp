/*
 * Checks the sequence, dictionary and list helpers, the object pools and the state machine by
 * small cases whose full result is compared. The state machine is tested through a door with two
 * states, whose callbacks write a trace. That one string shows which callbacks ran, in which order
 * and with which arguments. The pools are shared by type, so their test fills them itself before
 * it looks at what is left.
 */
#include "framework/collections/collection_extensions.h"
#include "framework/collections/object_pool.h"
#include "framework/fsm/fsm.h"
#include "tests/support/engine_test.h"

namespace brisko {
namespace {

using namespace Adaptix::SequenceExtensions;
using namespace Adaptix::ArrayExtensions;
using namespace CorvaneSDK::Client::Fsm;
using testing::ElementsAre;
using CollectionsTest = EngineTest;

TEST_F(CollectionsTest, SequencesAreSearchedSelectedAndPrinted) {
    const std::list numbers = {1, 2, 3, 2};
    const auto isEven = [](int number) { return number % 2 == 0; };
    EXPECT_THAT(Select(numbers, isEven, [](int number) { return std::to_string(number); }),
                ElementsAre("2", "2"));
    EXPECT_EQ(Select(numbers, nullptr), ToArrayEx(numbers));
    // A null condition finds nothing here, whereas the null filter of Select above keeps
    // everything.
    EXPECT_THAT((std::vector{IndexOfEx(numbers, 3), IndexOfEx(numbers, 9), IndexOfEx(numbers, isEven),
                             IndexOfEx(numbers, nullptr)}),
                ElementsAre(2, -1, 1, -1));
    EXPECT_TRUE(CheckContains(ToHashSet(numbers), 3));
    EXPECT_EQ(ToStringEx(Append(std::vector{1}, 2), "v"), "v = {\n\t1,\n\t2,\n}");
    const auto five = AppendEnumerable(ToList(numbers), std::array{5});
    // The list is now 1, 2, 3, 2, 5: index 4 is its last, and -1 and 5 fall outside and give the
    // default.
    EXPECT_THAT(
        (std::vector{GetWithDefault(five, -1, 0), GetWithDefault(five, 4, 0), GetWithDefault(five, 5, 0)}),
        ElementsAre(0, 5, 0));
}

TEST_F(CollectionsTest, RemoveByValueTakesOnlyTheLastMatch) {
    std::map<int, char> letters = {{1, 'a'}, {2, 'a'}, {3, 'b'}};
    // Keys 1 and 2 both hold 'a'; only the later key, 2, goes.
    EXPECT_TRUE(DictionaryExtensions::RemoveByValue(letters, 'a'));
    EXPECT_FALSE(DictionaryExtensions::RemoveByValue(letters, 'z'));
    EXPECT_EQ(letters, (std::map<int, char>{{1, 'a'}, {3, 'b'}}));
}

TEST_F(CollectionsTest, AListServesAsQueueAndStack) {
    std::vector list = {1};
    ListExtension::Enqueue(list, 2);
    ListExtension::Push(list, 3);
    // Both ways of adding append, so the list is 1, 2, 3: Dequeue takes from the front and Pop
    // from the back.
    EXPECT_EQ(ListExtension::Dequeue(list), 1);
    EXPECT_EQ(ListExtension::Pop(list), 3);
    EXPECT_EQ(ListExtension::Pop(list), 2);
    EXPECT_THAT([&] { ListExtension::Dequeue(list); },
                testing::ThrowsMessage<std::out_of_range>("The Queue is empty."));
    EXPECT_THAT([&] { ListExtension::Pop(list); },
                testing::ThrowsMessage<std::out_of_range>("The Stack is empty."));
}

TEST_F(CollectionsTest, ShrinkingHalvesEveryPool) {
    using Adaptix::ObjectPool;
    for (int value = 1; value <= 5; ++value) ObjectPool::Get<int>().Free(std::make_unique<int>(value));
    ObjectPool::Get<char>().Free(std::make_unique<char>('x'));
    ObjectPool::Shrink();
    // Half of five, rounded down, leaves the two values freed first, handed out latest first. The
    // third call finds the pool empty and gets a new zero. The single char is halved to none, so
    // its 'x' is gone too.
    for (const int expected : {2, 1, 0}) EXPECT_EQ(*ObjectPool::Get<int>().Alloc(), expected);
    EXPECT_EQ(*ObjectPool::Get<char>().AllocTyped(), '\0');
}

enum class Push { Open, Knock };
enum class Door { Shut, Ajar };

// Declares some things twice on purpose, to show that the first declaration holds.
struct DoorMachine : FSMSystem<Push, Door> {
    DoorMachine() : FSMSystem({Door::Shut, Door::Ajar}) {}

    void OnFSMInit() override {
        for (const Door state : {Door::Shut, Door::Ajar}) {
            InitState(
                state,
                [this](int event, FSMState* from, FSMState& to) {
                    trace += fmt::format("enter{}(from {} by {}) ", to.StateID(), from ? from->StateID() : -1,
                                         event);
                },
                [this](FSMState& in) { trace += fmt::format("update{} ", in.StateID()); },
                [this](FSMState& left) { trace += fmt::format("exit{} ", left.StateID()); });
        }
        // This is refused with a logged message, so its text must not turn up in the trace.
        InitState(Door::Shut, [this](auto&&...) { trace += "second callback "; });
        InitTransition(Door::Shut, Push::Knock, Door::Shut);
        InitTransition(Door::Shut, Push::Open, Door::Ajar);
        // The same state and push already lead to Ajar, and that target stays.
        InitTransition(Door::Shut, Push::Open, Door::Shut);
    }

    std::string trace;
};

TEST_F(CollectionsTest, AStateMachineKeepsItsFirstDeclarations) {
    DoorMachine door;
    door.Init();
    EXPECT_TRUE(Logged("重复设置Enter函数"));
    // Nothing reacts before Resume has chosen a state.
    EXPECT_EQ(door.React(Push::Open), nullptr);
    door.Resume(Door::Shut);
    door.React(Push::Knock);
    EXPECT_EQ(door.React(Push::Open)->StateID(), 1);
    EXPECT_EQ(door.React(Push::Knock), nullptr);
    door.Update();
    door.Resume(Door::Shut);
    // In the trace, -1 by -1 marks an entry through Resume, which names no previous state even
    // where one was just left. A knock on the shut door leaves and enters the same state. The
    // knock on the open door has no transition and leaves no mark.
    EXPECT_EQ(door.trace,
              "enter0(from -1 by -1) exit0 enter0(from 0 by 1) exit0 enter1(from 0 by 0) update1 exit1 "
              "enter0(from -1 by -1) ");
}

}  // namespace
}  // namespace brisko
