// The whole app started against the local server and left on the hub's Mine tab. The target: under 3 % of
// one core while it rests there (`idle_cpu_percent`). `start_s` is the time from the engine's creation to the
// hub with a stored token: the first round signs a new player up, the second starts as that player.
#include <chrono>
#include <cstdlib>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/resource.h>

#include "app/start_scene.h"
#include "bench/benchmark_main.h"
#include "framework/ui/ui_manager.h"
#include "gamecentre/hub/game_center_page_context.h"
#include "localserver/local_server.h"
#include "platform/base/json.h"
#include "platform/engine/application.h"
#include "platform/storage/preferences.h"
#include "platform/ui/screen.h"
#include "tests/support/temp_folder.h"

namespace brisko {
namespace {

using Seconds = std::chrono::duration<double>;
using namespace std::chrono_literals;

constexpr Seconds kIdle = 10s;

Seconds Now() { return std::chrono::steady_clock::now().time_since_epoch(); }

Seconds CpuTime() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return Seconds(time.tv_sec + time.tv_usec / 1e6); };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Steps at 60 frames a second, as the engine's own loop does, until `done` or `limit`.
void RunFrames(Engine& engine, const std::function<bool()>& done, Seconds limit) {
    const Seconds start = Now();
    for (Seconds nextFrame = start; !done() && Now() - start < limit;) {
        Application::ProcessEvents();
        if (Now() >= nextFrame) {
            engine.Step();
            nextFrame += 1s / 60.0;
        }
        std::this_thread::sleep_for(std::max(Seconds(0), nextFrame - Now()));
    }
}

void RestOnTheMineTab(benchmark::State& state) {
    const TempFolder folder;
    const LocalServer server({.dataFolder = folder / "server", .logRequests = false});
    const fs::path settings = folder.Write(
        "settings.json",
        JsonText({{"API_Server_URL_Beta", server.Url()}, {"Res_Server_URL_Beta", server.ResourceUrl()}}));
    Seconds started{}, busy{};
    for (auto _ : state) {
        const Seconds start = Now();
        Engine engine({.dataFolder = folder / "data", .settingsFile = settings});
        engine.Prefs().SetInt("GDPR", 1);
        Screen::Open();
        LoadStartScene();
        const auto hub = [] {
            return std::dynamic_pointer_cast<GameCenterPageContext>(UIManager::Instance().TopPage());
        };
        RunFrames(
            engine, [&] { return hub() != nullptr; }, 60s);
        if (!hub()) throw std::runtime_error("the hub did not open");
        started = Now() - start;

        hub()->OnShowMine();
        RunFrames(
            engine, [] { return false; }, 2s);  // the answers and the tab's entrance
        const Seconds cpuBefore = CpuTime();
        RunFrames(
            engine, [] { return false; }, kIdle);
        busy = CpuTime() - cpuBefore;
    }
    state.counters["start_s"] = started.count();
    state.counters["idle_cpu_percent"] = 100 * busy / kIdle;
}
BENCHMARK(RestOnTheMineTab)->Iterations(2)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace brisko

BRISKO_BENCHMARK_MAIN()
