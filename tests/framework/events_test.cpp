/*
 * Checks the two in-process buses: notifications handed to registered listeners and packet
 * modules, and typed events handed to subscribers. A Listener appends what it hears to a trace
 * shared by reference, so one string shows who was called and in which order. Both buses settle
 * their receivers before delivery starts, a notification when it is fired and an event when
 * Trigger<T>() is called, so handlers may change the lists while they run.
 */
#include <thread>

#include "framework/events/event_manager.h"
#include "framework/events/notify_manager.h"
#include "framework/events/sdk_events.h"
#include "tests/support/engine_test.h"

namespace brisko {
namespace {

using testing::ElementsAre;
using Buses = EngineTest;

struct Listener : INotifiable, BaseModule {
    Listener(std::string name, std::string& trace) : name(std::move(name)), trace(trace) {}

    // The result is false unless an action is set and returns true; FireNotify passes such a true
    // back to its caller.
    bool HandleNotify(const Notify& notify) override {
        trace += name + notify.BodyOr<std::string>() + " ";
        return action && action();
    }
    bool OnPacket(NetPacket* packet) override {
        trace += name + (packet ? ":packet " : ":none ");
        return true;
    }

    std::string name;
    std::string& trace;
    std::function<bool()> action;
};

TEST_F(Buses, ANotificationReachesThoseRegisteredWhenItWasFired) {
    auto& bus = NotifyManager::Instance();
    std::string trace;
    Listener first("first", trace), removed("removed", trace), added("added", trace);
    auto deleted = std::make_unique<Listener>("deleted", trace);
    // Registering first twice must not double its calls: the trace holds "first!" once.
    for (Listener* listener : {&first, &first, &removed, deleted.get()}) bus.Register(*listener);
    first.action = [&] {
        bus.Remove(removed);
        bus.Register(added);
        // Destroying a listener that is still waiting for its turn must drop it from the running
        // delivery, while removed, merely taken off the list, still hears this one.
        deleted.reset();
        return true;
    };
    EXPECT_TRUE(FireNotify(NotifyTypes::LandLobby, "!"));
    first.action = nullptr;
    EXPECT_FALSE(FireNotify(NotifyTypes::BagUpdated));
    EXPECT_EQ(trace, "first! removed! first added ");
}

TEST_F(Buses, ModulesSeeOnlyPacketsAndSeeThemFirst) {
    std::string trace;
    Listener listener("listener", trace), module("module", trace);
    NotifyManager::Instance().Register(listener);
    NotifyManager::Instance().RegisterModule(module);
    FireNotify(NotifyTypes::BagUpdated);
    EXPECT_TRUE(FireNotify(NotifyTypes::NetwrokPacket, std::make_shared<NetPacket>()));
    // This drops the listeners but keeps the modules. The body 5 that follows is no packet, so the
    // module is called with null.
    NotifyManager::Instance().ClearAllContext();
    FireNotify(NotifyTypes::NetwrokPacket, 5);
    EXPECT_EQ(trace, "listener module:packet listener module:none ");
}

TEST_F(Buses, AnEventReachesThoseSubscribedWhenItWasTaken) {
    auto& bus = EventManager::Instance();
    std::vector<std::string> heard;
    std::shared_ptr<IEventHandler<NativeVersionChanged>> once;
    once = bus.Subscribe<NativeVersionChanged>([&](const auto& event) {
        bus.Unsubscribe(*std::exchange(once, nullptr));
        heard.push_back("once " + event.NewVersion);
    });
    // The receivers are fixed here, so the "late" handler subscribed next misses this event
    // although it is triggered afterwards.
    auto early = bus.Trigger<NativeVersionChanged>();
    bus.Subscribe<NativeVersionChanged>(
        [&](const auto& event) { heard.push_back("late " + event.NewVersion); });

    early.Data("1", "2").Trigger();
    auto later = bus.Trigger<NativeVersionChanged>();
    // The call comes from another thread, so nothing is heard until Step() runs a frame on the
    // main thread.
    std::jthread([&] { later.Data("2", "3").TriggerInMainThread(); }).join();
    EXPECT_THAT(heard, ElementsAre("once 2"));
    Step();
    EXPECT_THAT(heard, ElementsAre("once 2", "late 3"));
}

TEST_F(Buses, ADeepLinkJoinsRepeatedKeysAndMindsTheirCase) {
    DeepLinkEvent event;
    // "Title" does not fill title because keys are case-sensitive, and rawData keeps both route
    // pairs unjoined.
    event.Data({{"route", "a"}, {"Title", "t"}, {"route", "b"}});
    EXPECT_EQ(event.route, "a,b");
    EXPECT_EQ(event.title, "");
    EXPECT_EQ(event.rawData.size(), 3u);
}

}  // namespace
}  // namespace brisko
