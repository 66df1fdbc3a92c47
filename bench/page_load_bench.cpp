// From the tap on an installed game to the load of its page, against a bare web view that loads the same
// page from one nginx worker. The target: a ratio of at most 1.25. Needs the Debian package nginx-light.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>

#include <fmt/format.h>

#include "bench/benchmark_main.h"
#include "bench/nginx.h"
#include "framework/events/notify_manager.h"
#include "gamehost/catalogue/game_paths.h"
#include "gamehost/catalogue/version_manager.h"
#include "gamehost/fileserver/local_http_server.h"
#include "gamehost/launch/game_launcher.h"
#include "gamehost/ports.h"
#include "gamehost/web/h5_manager.h"
#include "gamehost/web/hybird.h"
#include "platform/engine/application.h"
#include "platform/web/web_view.h"
#include "session/storage/storage_manager.h"
#include "session/wiring.h"
#include "tests/support/temp_folder.h"

namespace brisko {
namespace {

using namespace std::chrono_literals;
using Stopwatch = std::chrono::steady_clock;

// Odd, so that the median is a round that was really measured: of 15 sorted times, the one at
// index 7.
constexpr int kRounds = 15;

const GameVersionInfo kGame{
    .id = 2, .name = "Velmora", .scheme = "velmora", .version = "1.0.0", .zipName = "velmora"};

// A fixed list that holds just the benchmarked game and is there from the start, so both requests
// have nothing to do. The pointer handed out is to a member and lasts as long as this object.
struct Catalogue : IGameCatalogue {
    const GameVersionList* FetchedGameList() const override { return &games; }
    void RequestGameList() override {}
    void RequestH5GameRecommendList(const std::string&) override {}
    Json GetRecommendList(const std::string&) const override { return {}; }
    GameVersionList games{.gameList = {kGame}};
};

struct PageWatcher : INotifiable {
    bool HandleNotify(const Notify& notify) override {
        loaded |= notify.type == NotifyTypes::LoadIndexPageSuccess;
        failed |= notify.type == NotifyTypes::LoadIndexPageError;
        return false;
    }
    bool loaded = false, failed = false;
};

// Pumps events on the calling thread, where `done` is checked too. It is checked ahead of the
// deadline, so a load that has completed is never reported as timed out.
void RunUntil(const std::function<bool()>& done) {
    for (const auto giveUp = Stopwatch::now() + 60s; !done(); Application::ProcessEvents(1ms)) {
        if (Stopwatch::now() > giveUp) throw std::runtime_error("the page does not load");
    }
}

double Milliseconds(Stopwatch::duration time) {
    return std::chrono::duration<double, std::milli>(time).count();
}

// The game as a finished install leaves it: its files, its marker and its entry in the local list.
void Install(const GamePaths& paths) {
    fs::create_directories(paths.versionFolder);
    // Both folders are merged into the one version folder. Without an overwrite option the copy
    // throws if they hold a file of the same path, so the two sets must not overlap.
    for (const char* part : {"common", kGame.scheme.c_str()})
        fs::copy(fs::path(BRISKO_SAMPLE_GAMES) / part, paths.versionFolder, fs::copy_options::recursive);
    std::ofstream(paths.marker).flush();
    // A true result is the failure here.
    if (VersionManager::Instance().RefreshGameVersionData(kGame)) throw std::runtime_error("cannot install");
}

double Tap(PageWatcher& watcher) {
    // The flags only ever go from false to true, so without this reset a round would end at once
    // on the load of the round before. Assigning in place keeps the object that was registered.
    watcher = {};
    const auto start = Stopwatch::now();
    GameLauncher::Instance().PreLaunchH5Game(kGame, "", false, false);
    RunUntil([&] {
        // Ends the run at once instead of waiting out the 60 seconds.
        if (watcher.failed) throw std::runtime_error("the game's page failed");
        return watcher.loaded;
    });
    return Milliseconds(Stopwatch::now() - start);
}

double BareView(const std::string& url) {
    const auto start = Stopwatch::now();
    Node node = Node::Create("BareWebView");
    WebView& view = node.AddComponent<WebView>(fs::path("/nonexistent"));
    view.Show();
    bool loaded = false;
    // Added before the load starts, so that its end cannot be missed.
    view.pageFinished.Add([&](int, const std::string&) { loaded = true; });
    view.Load(url, WebView::Trust::Origin);
    RunUntil([&] { return loaded; });
    // Read before the node is destroyed, which keeps the teardown out of the figure, while
    // creating the view counts.
    const double time = Milliseconds(Stopwatch::now() - start);
    node.Destroy();
    return time;
}

// Sorts its own copy. Needs at least one value; of an even number it takes the upper of the middle
// two.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

int Run() {
    const TempFolder folder;
    Engine engine({.dataFolder = folder / "data"});
    PlugSessionPorts();
    StorageManager::Instance().Init();
    Port<IGameCatalogue>::Plug<Catalogue>();
    const GamePaths paths = GamePaths::Of(kGame).value();
    Install(paths);
    Node::Create("FileServer").AddComponent<LocalHttpServer>(LocalHttpServer::Settings{.port = 0});
    Hybird::Instance().AddManager<H5Manager>(Hybird::kH5Game);
    PageWatcher watcher;
    NotifyManager::Instance().Register(watcher);

    // Comes after the install, since the constructor opens up the permissions of just the files
    // that it finds under the root by then.
    const Nginx nginx(folder, GamePaths::Root());
    if (!nginx.Running()) return fmt::print(stderr, "nginx does not start; is nginx-light installed?\n"), 1;
    // The path below the root is velmora/1.0.0/index.html.
    const std::string peerUrl = nginx.Url(fmt::format("{}/{}/index.html", kGame.zipName, kGame.version));

    // The web engine starts with the first view, which neither side should pay for.
    BareView(peerUrl);
    std::vector<double> ours, peer;
    for (int round = 0; round < kRounds; ++round) {
        ours.push_back(Tap(watcher));
        peer.push_back(BareView(peerUrl));
    }
    // The ratio is that of the two medians: 50 ms against 40 ms gives 1.25, just on target. It is
    // printed and not enforced, so a slow run still exits with success.
    const double oursMs = Median(ours), peerMs = Median(peer);
    fmt::print("tap to page load: ours {:.1f} ms, bare web view from nginx {:.1f} ms, ratio {:.2f}\n", oursMs,
               peerMs, oursMs / peerMs);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace brisko

BRISKO_WINDOW_BENCH_MAIN(brisko::Run)
