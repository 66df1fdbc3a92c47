/*
 * Follows events from the queue through batches, retries and the local backup to the test server.
 * Sending depends on time, so Live moves the clock in small frames and lets each request finish in
 * between, while RunUntil with a frame time of 0 waits for background work with the clock standing
 * still. Numbered payloads make loss, doubling and order visible. A quit is played by Restart, and
 * a kill by StartEngine alone, which leaves only what the last backup had written.
 */
#include <semaphore>
#include <thread>

#include "analytics/hub/config_hub_manager.h"
#include "platform/crypto/encoding.h"
#include "platform/engine/thread_pool.h"
#include "platform/net/reachability.h"
#include "tests/analytics/analytics_test.h"
#include "tests/support/time_zone.h"

namespace brisko {
namespace {

using testing::ElementsAre;

class EventQueueTest : public AnalyticsTest {
protected:
    static void QueueNumbered(int count) {
        for (int i = 0; i < count; ++i) Bi().SendEvent("numbered", std::to_string(i), "game");
    }

    static std::vector<std::string> WaitingPayloads() {
        std::vector<std::string> payloads;
        for (const auto& event : Bi().Queue().Waiting()) payloads.push_back(event->payload());
        return payloads;
    }

    // Throws when there is no readable backup, so callers first make sure that the key exists.
    static pb::CSendEvents Backup() {
        return Decode<pb::CSendEvents>(crypto::Base64Decode(Prefs().GetString("local_bi")).value()).value();
    }

    static std::vector<std::string> BackedUpPayloads() {
        std::vector<std::string> payloads;
        // No backup counts as an empty one, so this can be polled while a background save or
        // removal is still under way.
        if (!Prefs().HasKey("local_bi")) return payloads;
        const pb::CSendEvents backup = Backup();
        for (const pb::BiEvent& event : backup.bi_events()) payloads.push_back(event.payload());
        return payloads;
    }

    // Lets time pass, giving each request its answer before the clock goes on.
    void Live(double seconds) {
        // An eighth of a second is exact in binary, so the sum does not drift: Live(8) is 64
        // frames. An inexact step could add a frame and shift the moments that the tests check.
        for (double lived = 0; lived < seconds; lived += 0.125) {
            Step(1, 0.125);
            ASSERT_TRUE(RunUntil([] { return APIManager::Instance().PendingCount() == 0; }, 0));
        }
    }

    // When the batch that begins with the first numbered event was sent, in whole seconds from its first try.
    std::vector<int> Attempts() const {
        std::vector<int> seconds;
        uint64_t first = 0;
        for (const auto& batch : Received<pb::CSendEvents>()) {
            // A batch is recognised by its first event alone, so "0" must be queued before
            // anything else that could go out with it.
            if (batch.bi_events(0).payload() != "0") continue;
            if (seconds.empty()) first = batch.sent_at();
            seconds.push_back(static_cast<int>((batch.sent_at() - first) / 1000));
        }
        return seconds;
    }
};

TEST_F(EventQueueTest, ALoginLeavesItsEventsWithFullHeadersAtTheServer) {
    // The sign is reversed in POSIX zone strings: this zone is 5.5 hours east of UTC, which is the
    // DeviceTimezone expected below.
    const ScopedTimeZone zone("XST-5:30XDT,M3.5.0,M10.5.0");
    server.EditKnobs([](Knobs& knobs) { knobs.testGroup = "B"; });
    Boot();
    // Loads the packaged tables, whose group 0 then appears in the header under UserGroups.
    ConfigHubManager::Instance().LoadConfig("adconfig");
    LogIn();
    // The header field is an unsigned 32-bit number, so -1 arrives as 4294967295.
    Common().AdsPredictUserGroup.Set(-1);
    Common().Email.Set("a@b.example");
    // A byte that is not valid UTF-8 must not spoil the batch. It arrives as the replacement
    // character.
    Common().Name.Set("bad \xFF");
    QueueNumbered(1);
    Live(8.5);

    const std::vector<Json> events = server.Events();
    ASSERT_GE(events.size(), 3u);
    const auto isLoginStart = [](const Json& event) {
        const Json::json_pointer type("/Payload/CommonGameEvent/CommonGameEventType");
        return event.contains(type) && event[type] == Sdk::COMMON_GAME_EVENT_TYPE_LOGIN_START;
    };
    const auto start = std::ranges::find_if(events, isLoginStart);
    ASSERT_NE(start, events.end());
    // Neither the player nor the group was known yet when this one was queued.
    EXPECT_EQ((*start)["Common"]["PlayerId"], server.GetPlayer().id);
    EXPECT_EQ((*start)["Common"]["Abtests"], "B");
    // Unlike the two fields above, this one keeps its value from the time of queueing.
    EXPECT_EQ((*start)["Common"]["HasLogin"], false);

    const auto own =
        std::ranges::find(events, "numbered", [](const Json& event) { return event["PayloadType"]; });
    ASSERT_NE(own, events.end());
    const Json& header = (*own)["Common"];
    const Json expected =
        Json::parse(R"({"PlayerType":2,"PlayerName":"bad \uFFFD","Platform":3,"Environment":"prod",
        "DeviceTimezone":"5.5","NetworkType":"Wifi","Ip":"0.0.0.0","HasLogin":true,"HasNetwork":true,
        "UserGroupAd":4294967295,"UserGroups":{"adconfig":"0"},"GameScheme":"game"})");
    for (const auto& [key, value] : expected.items()) EXPECT_EQ(header[key], value) << key;
    for (const char* key :
         {"DeviceId", "DeviceOsName", "DeviceLanguage", "DeviceMemory", "ClientVersionName"})
        EXPECT_NE(header[key], "") << key;
    EXPECT_GE(header["CreatedAt"], kStartUnixMs);
    // Sequence numbers begin at 0 and follow the order of the queue, so each equals the event's
    // position at the server.
    EXPECT_EQ(header["Sequence"], own - events.begin());
}

TEST_F(EventQueueTest, EventsWaitForStorageAndThenGetTheirHeader) {
    BootWithoutStorage();
    QueueNumbered(1);
    // Longer than the eight seconds between uploads, so it is the missing storage that holds the
    // event back.
    Live(9);
    EXPECT_EQ(server.Count("CSendEvents"), 0u);
    EXPECT_FALSE(Bi().Queue().Waiting().front()->has_common());

    StorageManager::Instance().Init();
    // A quarter of a second is enough, since the upload has been due all along and only needed the
    // header.
    Live(0.25);
    EXPECT_EQ(server.Events().at(0)["Common"]["Environment"], "prod");
}

TEST_F(EventQueueTest, SendsAtMost128EveryEightSeconds) {
    Boot();
    QueueNumbered(300);
    // A batch goes out in the first frame past eight seconds, not at eight itself, and the next
    // wait counts from that frame: 8.125, 16.25 and 24.375 s. That is why each round is silent for
    // 8 s and sends in the next eighth.
    for (const int size : {128, 128, 44}) {
        server.ClearRequests();
        Live(8);
        EXPECT_EQ(server.Count("CSendEvents"), 0u);
        Live(0.125);
        EXPECT_EQ(Received<pb::CSendEvents>().at(0).bi_events_size(), size);
    }
    EXPECT_EQ(server.Events().back()["Payload"], 299);
}

TEST_F(EventQueueTest, AFailingBatchClimbsTheRetryLadderAndIsDropped) {
    server.Inject({.route = "CSendEvents", .kind = Fault::Status, .value = 500, .times = Fault::kAlways});
    Boot();
    QueueNumbered(1);
    Live(150);
    // The waits double: 2, 4, 8, 16 and 32 s after the attempts before them. When the sixth
    // attempt fails too, the batch leaves both the queue and the backup.
    EXPECT_THAT(Attempts(), ElementsAre(0, 2, 6, 14, 30, 62));
    EXPECT_THAT(WaitingPayloads(), testing::Not(testing::Contains("0")));
    EXPECT_TRUE(RunUntil([] { return !std::ranges::count(BackedUpPayloads(), "0"); }, 0));
}

TEST_F(EventQueueTest, BeingOfflineUsesUpNoRetry) {
    server.Inject({.route = "CSendEvents", .kind = Fault::Status, .value = 500, .times = Fault::kAlways});
    Boot();
    QueueNumbered(1);
    // Long enough for the first attempt at 8.125 s but not for its retry two seconds later.
    Live(8.5);
    Reachability::Override(NetworkReachability::NotReachable);
    // Ten minutes offline would be enough to use up the whole ladder, yet no request is made.
    // Afterwards the five remaining attempts still follow, six in all.
    Advance(600, 0.5);
    EXPECT_EQ(server.Count("CSendEvents"), 1u);
    Reachability::Override(std::nullopt);
    Live(70);
    EXPECT_EQ(Attempts().size(), 6u);
}

TEST_F(EventQueueTest, AFullQueueDropsItsOldestAlsoAfterARestart) {
    BootWithoutStorage();
    QueueNumbered(4096);
    // Exactly 4096 events fit. Only the next one pushes out the oldest, "0".
    EXPECT_FALSE(Logged("local bi queue full"));
    Bi().SendEvent("numbered", "newer");
    EXPECT_TRUE(Logged("local bi queue full, removing old events"));

    Restart();
    BootWithoutStorage();
    // The restored queue is full again, from "1" to "newer", so this event pushes out "1" and "2"
    // becomes the oldest.
    Bi().SendEvent("numbered", "newest");
    const auto payloads = WaitingPayloads();
    ASSERT_EQ(payloads.size(), 4096u);
    EXPECT_EQ(payloads.front(), "2");
    EXPECT_EQ(payloads.back(), "newest");
}

TEST_F(EventQueueTest, TheBackupSurvivesKillsAndGoesOnceItsEventsAreSent) {
    Boot();
    QueueNumbered(3);
    // Backups are written on a background thread about every two seconds, so the time has to pass
    // first and then the key has to appear.
    Advance(2.1);
    ASSERT_TRUE(RunUntil([] { return Prefs().HasKey("local_bi"); }, 0));
    EXPECT_EQ(Backup().bi_events_size(), 3);

    for (int kills = 0; kills < 2; ++kills) {
        StartEngine();
        Boot();
        // An additional Start must not load the backup a second time, which would double every
        // event.
        Bi().Start();
        EXPECT_EQ(std::ranges::count(WaitingPayloads(), "1"), 1);
    }
    Live(8.5);
    // The scheme given when the event was queued has come through both kills in the backup.
    EXPECT_EQ(server.Events().at(2)["Common"]["GameScheme"], "game");
    EXPECT_TRUE(RunUntil([] { return !Prefs().HasKey("local_bi"); }, 0));
}

// A batch between its attempts is still in the backup, so a quit or a kill then loses none of it.
TEST_F(EventQueueTest, ABatchInItsRetriesOutlivesAQuitAndAKill) {
    const auto arrived = [this] {
        std::vector<int> payloads;
        for (const Json& event : server.Events())
            if (event["PayloadType"] == "numbered") payloads.push_back(event["Payload"]);
        return payloads;
    };
    std::vector<int> expected;
    Boot();
    for (const bool kill : {false, true}) {
        const int first = static_cast<int>(expected.size());
        server.Inject({.route = "CSendEvents", .kind = Fault::Status, .value = 500, .times = Fault::kAlways});
        server.ClearRequests();
        for (int i = first; i < first + 3; ++i) Bi().SendEvent("numbered", std::to_string(i));
        // Its first attempt and the retry after 2 s have failed.
        Live(11);
        // In the first round the attempts fall at 8.125 and about 10.1 s, and the next is due some
        // 14.1 s in. The round is 13.5 s old after the wait below, so the batch is still between
        // attempts when the engine stops.
        ASSERT_EQ(server.Count("CSendEvents"), 2u);
        Bi().SendEvent("numbered", std::to_string(first + 3));
        Live(2.5);
        // A kill loses what is younger than the last backup.
        ASSERT_TRUE(
            RunUntil([&] { return std::ranges::count(BackedUpPayloads(), std::to_string(first + 3)); }, 0));
        for (int i = first; i < first + 4; ++i) expected.push_back(i);

        server.ClearFaults();
        kill ? StartEngine() : Restart();
        Boot();
        Live(8.5);
        // Compares the complete list from both rounds, so an event that is lost, doubled or out of
        // order fails the test.
        EXPECT_EQ(arrived(), expected) << (kill ? "after a kill" : "after a quit");
        EXPECT_TRUE(RunUntil([] { return !Prefs().HasKey("local_bi"); }, 0));
    }
}

TEST_F(EventQueueTest, ABackupWithABatchInItHoldsTheNewestThatTheQueueHolds) {
    server.Inject({.route = "CSendEvents", .kind = Fault::Status, .value = 500, .times = Fault::kAlways});
    Boot();
    QueueNumbered(1);
    Live(8.5);
    // Fills the queue while "0" is still in a batch between its attempts. Batch and queue together
    // exceed the limit, so the backup leaves out the oldest, which is the batch.
    for (size_t i = 0; i < EventQueue::kMaxSize; ++i)
        Bi().SendEvent("numbered", "later " + std::to_string(i));
    Live(2.5);
    ASSERT_TRUE(RunUntil([] { return std::ranges::count(BackedUpPayloads(), "later 4095"); }, 0));
    const auto backedUp = BackedUpPayloads();
    EXPECT_EQ(backedUp.size(), EventQueue::kMaxSize);
    EXPECT_EQ(backedUp.front(), "later 0");
}

TEST_F(EventQueueTest, QuittingKeepsEvenTheEventsOfLaterQuitHooks) {
    struct LateReporter : Component {
        // Runs while the engine is already shutting down, so the queue has to save again for an
        // event that comes this late.
        void OnQuit() override { Bi().SendEvent("numbered", "last words"); }
    };
    Boot();
    QueueNumbered(1);
    Node::Create("Late").AddComponent<LateReporter>();
    Reboot();
    EXPECT_THAT(WaitingPayloads(), ElementsAre("0", "last words"));
}

TEST_F(EventQueueTest, ASlowOlderBackupNeverReplacesANewerOne) {
    // Holds every thread of the pool, so that the older backup begins only when the test lets it.
    struct Gate {
        // Has to match the number of threads in the pool: with more, the wait for all of them
        // would fail, and with fewer, a free thread would run the older backup too early.
        // hardware_concurrency may return 0, hence the minimum.
        const unsigned threads = std::max(4u, std::thread::hardware_concurrency());
        std::counting_semaphore<> open{0};
        std::atomic<unsigned> waiting = 0;
    };
    const auto gate = std::make_shared<Gate>();
    // Whatever becomes of the test, the threads go on at its end.
    const std::shared_ptr<void> opener(nullptr, [gate](void*) { gate->open.release(gate->threads); });
    for (unsigned i = 0; i < gate->threads; ++i) {
        engine->Pool().Run([gate] {
            ++gate->waiting;
            gate->open.acquire();
        });
    }
    ASSERT_TRUE(RunUntil([&] { return gate->waiting == gate->threads; }));

    EventQueue queue;
    for (size_t i = 0; i < EventQueue::kMaxSize; ++i) queue.Push({});
    // Hands over a backup of 4096 events that cannot begin, as every thread is held.
    queue.SaveToLocalInBackground();
    // Takes out 4095 events and settles them, so one is left. SaveToLocal then writes this newer
    // state directly, ahead of the older backup.
    queue.Settle(queue.TakeBatch(EventQueue::kMaxSize - 1).id);
    queue.SaveToLocal();
    ASSERT_EQ(Backup().bi_events_size(), 1);

    // The one thread let go does the older backup and then this, in order.
    const auto after = std::make_shared<std::atomic<bool>>(false);
    engine->Pool().Run([after] { *after = true; });
    gate->open.release(1);
    ASSERT_TRUE(RunUntil([&] { return after->load(); }));
    // The older backup has had its turn by now. A count of 4096 would mean that it had overwritten
    // the newer one.
    EXPECT_EQ(Backup().bi_events_size(), 1);
}

TEST_F(EventQueueTest, AnUnreadableBackupIsDropped) {
    for (const char* text : {"not base64!", "CgU="}) {
        StartEngine();
        Prefs().SetString("local_bi", text);
        // Reaching the queue is enough to load the backup, without any Boot. What cannot be read
        // leaves the queue empty and is deleted, so it is not tried again in the next run.
        EXPECT_TRUE(Bi().Queue().Waiting().empty()) << text;
        EXPECT_FALSE(Prefs().HasKey("local_bi")) << text;
    }
}

TEST_F(EventQueueTest, EventsFromOtherThreadsArriveThroughTheMainThread) {
    Boot();
    // The threads are joined when the vector goes out of scope, so they may still be running while
    // the main thread works through their events below.
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([] {
            QueueNumbered(50);
            Bi().SendException(std::runtime_error("worker"));
        });
    }
    // Four threads give 50 events and one exception each, 204 in all. With a frame time of 0 no
    // upload comes due, so none leaves the queue before it is counted.
    ASSERT_TRUE(RunUntil([] { return Bi().Queue().Waiting().size() == 204; }, 0));
    uint64_t sequence = 0;
    // The threads may interleave in any way, but the numbers must have no gap or repeat and must
    // follow the order of the queue.
    for (const auto& event : Bi().Queue().Waiting()) EXPECT_EQ(event->common().sequence(), sequence++);
}

}  // namespace
}  // namespace brisko
