// Download, verify and unpack of a 100 MB package of 2,000 files, against curl, md5sum and unzip in turn.
// The targets: a `ratio` of at most 1, `extra_mb` under 30 and `worst_frame_ms` under 16. Needs the Debian
// packages curl, zip and unzip.
#include <fstream>
#include <random>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/benchmark_main.h"
#include "framework/events/notify_manager.h"
#include "gamehost/launch/game_launcher.h"
#include "platform/base/json.h"
#include "platform/crypto/digest.h"
#include "platform/engine/application.h"
#include "platform/net/http_listener.h"
#include "tests/support/temp_folder.h"

namespace brisko {
namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

constexpr int kFiles = 2000;
// Six random bits to the byte: it deflates to 50 kB.
constexpr size_t kFileSize = 66'000;
constexpr int kRounds = 5;

Seconds Now() { return std::chrono::steady_clock::now().time_since_epoch(); }

void Shell(const fs::path& folder, const std::string& command) {
    if (std::system(fmt::format("cd '{}' && {}", folder.string(), command).c_str()) != 0)
        throw std::runtime_error("failed: " + command);
}

fs::path MakePackage(const TempFolder& folder) {
    std::mt19937 random(1);
    std::string bytes(kFileSize, '\0');
    for (int i = 0; i < kFiles; ++i) {
        const fs::path file = folder / fmt::format("1.0.0/level{}/{}.bin", i / 100, i);
        fs::create_directories(file.parent_path());
        std::ranges::generate(bytes, [&] { return static_cast<char>(random() & 63); });
        std::ofstream(file) << bytes;
    }
    Shell(folder.Path(), "zip -qrm -1 big.zip 1.0.0");
    return folder / "big.zip";
}

// "VmRSS" is the resident memory, and "VmHWM" its peak.
double Megabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    return 0;
}

struct LaunchWatcher : INotifiable {
    bool HandleNotify(const Notify& notify) override {
        if (notify.type == NotifyTypes::PlayerDiskFullError)
            throw std::runtime_error("the launch has failed");
        launched |= notify.type == NotifyTypes::LaunchH5Game;
        return false;
    }
    bool launched = false;
};

struct Figures {
    Seconds total{};
    // The longest that the main thread was busy at a stretch, with network events or with a frame.
    Seconds worstFrame{};
    double extraMegabytes = 0;
};

Figures Install(const GameVersionInfo& game, const std::string& serverUrl) {
    const TempFolder folder;
    Engine engine(
        {.dataFolder = folder / "data",
         .settingsFile = folder.Write("settings.json", JsonText({{"Res_Server_URL_Beta", serverUrl}}))});
    LaunchWatcher watcher;
    NotifyManager::Instance().Register(watcher);
    engine.Step();

    std::ofstream("/proc/self/clear_refs") << "5";  // Starts the peak anew.
    const double memoryBefore = Megabytes("VmRSS");
    Figures figures;
    const Seconds start = Now();
    GameLauncher::Instance().PreLaunchH5Game(game, "", true, false);
    for (Seconds nextFrame = start; !watcher.launched; std::this_thread::sleep_for(100us)) {
        const Seconds woken = Now();
        if (woken - start > 60s) throw std::runtime_error("the launch does not end");
        Application::ProcessEvents();
        if (woken >= nextFrame) {
            engine.Step();
            nextFrame = woken + 1s / 60.0;
        }
        figures.worstFrame = std::max(figures.worstFrame, Now() - woken);
    }
    figures.total = Now() - start;
    figures.extraMegabytes = Megabytes("VmHWM") - memoryBefore;
    return figures;
}

Seconds InstallWithPeers(const GameVersionInfo& game, const std::string& serverUrl) {
    const TempFolder folder;
    const Seconds start = Now();
    Shell(folder.Path(), fmt::format("curl -sf --noproxy '*' -o big.zip {}big.zip && echo '{}  big.zip' | "
                                     "md5sum -c --quiet && unzip -q big.zip",
                                     serverUrl, game.md5));
    return Now() - start;
}

void InstallLargeGame(benchmark::State& state) {
    const TempFolder folder;
    const GameVersionInfo game{.scheme = "big",
                               .version = "1.0.0",
                               .zipName = "big",
                               .md5 = crypto::Md5HexOfFile(MakePackage(folder)).value()};
    const HttpListener server(0, [&](const HttpIncoming& request) {
        return HttpReply::FromFile(HttpFile::OpenInside(folder.Path(), "big.zip").value(),
                                   request.headers.Find("Range"));
    });
    const std::string url = fmt::format("http://127.0.0.1:{}/", server.Port());

    // In turns and by the best round of each, so that a busy moment hits neither alone. Memory goes by the
    // worst round, since later ones reuse what the first has taken.
    Figures best{.total = 1h, .worstFrame = 1h};
    Seconds peers = 1h;
    for (auto _ : state) {
        const Figures round = Install(game, url);
        best = {std::min(best.total, round.total), std::min(best.worstFrame, round.worstFrame),
                std::max(best.extraMegabytes, round.extraMegabytes)};
        peers = std::min(peers, InstallWithPeers(game, url));
    }
    state.counters["ours_s"] = best.total.count();
    state.counters["peers_s"] = peers.count();
    state.counters["ratio"] = best.total / peers;
    state.counters["extra_mb"] = best.extraMegabytes;
    state.counters["worst_frame_ms"] = best.worstFrame / 1ms;
}
BENCHMARK(InstallLargeGame)->Iterations(kRounds)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace brisko

BRISKO_BENCHMARK_MAIN()
