// What analytics costs the main thread. The targets: under 20 microseconds to queue an event, and no
// more than 4 ms of any frame for the backup of a full queue. Each has a plain peer beside it.
#include <thread>

#include <benchmark/benchmark.h>

#include "analytics/events/bi_manager.h"
#include "analytics/events/tn_bi.h"
#include "analytics/wiring.h"
#include "bench/benchmark_main.h"
#include "platform/crypto/encoding.h"
#include "platform/engine/application.h"
#include "platform/net/reachability.h"
#include "session/storage/storage_manager.h"
#include "session/wiring.h"
#include "tests/support/temp_folder.h"

namespace brisko {
namespace {

using namespace std::chrono_literals;

void QueueOne() {
    TnBI::Instance().SendBriskoGameEvent(pb::BiEventBrisko::GAME_EVENT_ENTER_GAME, false, "home");
}

// Offline, so that the queue stays full.
struct FullQueue {
    FullQueue() {
        Reachability::Override(NetworkReachability::NotReachable);
        PlugSessionPorts();
        PlugAnalyticsPorts();
        StorageManager::Instance().Init();
        for (size_t i = 0; i < EventQueue::kMaxSize; ++i) QueueOne();
    }

    const EventQueue::Events& Events() const { return BIManager::Instance().Queue().Waiting(); }

    TempFolder folder;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(0);
    Engine engine{{.dataFolder = folder / "data", .clock = clock}};
};

void QueueProductEvent(benchmark::State& state) {
    const FullQueue queue;
    for (auto _ : state) QueueOne();
}
BENCHMARK(QueueProductEvent)->Unit(benchmark::kMicrosecond);

void QueueSdkEvent(benchmark::State& state) {
    const FullQueue queue;
    for (auto _ : state)
        BIManager::Instance().SendCommonGameEvent(pb::BiEventCommon::COMMON_GAME_EVENT_TYPE_HEAD_FILE_START,
                                                  {"home.zip", "0", "0"});
}
BENCHMARK(QueueSdkEvent)->Unit(benchmark::kMicrosecond);

void PeerCopyFinishedEvent(benchmark::State& state) {
    const FullQueue queue;
    for (auto _ : state) benchmark::DoNotOptimize(pb::BiEvent(*queue.Events().back()));
}
BENCHMARK(PeerCopyFinishedEvent)->Unit(benchmark::kMicrosecond);

// The longest frame from the one that begins a backup until well after the worker has stored it.
void WorstFrameOfABackup(benchmark::State& state) {
    FullQueue queue;
    for (auto _ : state) {
        QueueOne();
        queue.clock->Advance(2.1);
        std::chrono::duration<double> worst{};
        for (int frame = 0; frame < 200; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            queue.engine.Step();
            worst = std::max<decltype(worst)>(worst, std::chrono::steady_clock::now() - start);
            std::this_thread::sleep_for(1ms);
        }
        state.SetIterationTime(worst.count());
    }
}
BENCHMARK(WorstFrameOfABackup)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void PeerEncodeBackupInTheFrame(benchmark::State& state) {
    const FullQueue queue;
    pb::CSendEvents all;
    for (const auto& event : queue.Events()) *all.add_bi_events() = *event;
    for (auto _ : state) benchmark::DoNotOptimize(crypto::Base64Encode(all.SerializeAsString()));
}
BENCHMARK(PeerEncodeBackupInTheFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brisko

BRISKO_BENCHMARK_MAIN()
