// The home feed scrolled from its top, one step a frame. The targets: as many nodes in the grid
// with 1,000 games as with 20 (`nodes_1000` equal to `nodes_20`), and under 4 ms of main-thread work in 99 %
// of frames (`p99_frame_ms`). The games have no covers, so what is measured is the grid and its cards.
// The 20 games end long before the last frame, so their grid turns back at its ends: every frame of both
// scrolls, and `p99_frame_ms_20` is a peer for the frames of the long feed rather than for a feed at rest.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/benchmark_main.h"
#include "framework/ui/canvas/base_canvas.h"
#include "framework/ui/ui_manager.h"
#include "gamecentre/catalogue/game_center_module.h"
#include "gamecentre/feed/ui_waterfall_group.h"
#include "gamecentre/wiring.h"
#include "platform/engine/application.h"
#include "platform/storage/preferences.h"
#include "platform/ui/screen.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/views.h"
#include "protocol/json_view.h"
#include "tests/support/temp_folder.h"

namespace brisko {
namespace {

using Seconds = std::chrono::duration<double>;

// A quick fling: 2,400 units a second at 60 frames a second.
constexpr int kFrames = 600;
constexpr float kStep = 40;

Seconds Now() { return std::chrono::steady_clock::now().time_since_epoch(); }

// Down one step a frame, and back up from the end of a grid that is shorter than the fling.
float PositionAt(int frame, float end) {
    const float lap = std::fmod(kStep * static_cast<float>(frame), 2 * end);
    return lap <= end ? lap : 2 * end - lap;
}

class BenchCanvas : public BaseCanvas {};

void ListGames(int count) {
    pb::SGetGameList reply;
    for (int i = 1; i <= count; ++i) {
        pb::GameInfo& game = *reply.add_game_list();
        game.set_id(1000 + i);
        game.set_name(fmt::format("Game {}", i));
        game.set_scheme(fmt::format("game{}", i));
        game.set_version("1.0.0");
        game.set_zip_name(game.scheme());
        game.set_players("12K");
    }
    // As the cached reply of an earlier run, which the module takes when the request fails.
    Prefs().SetString(GameCenterModule::GAME_LIST_SERVER_DATA_KEY, JsonText(ToJsonView(reply)));
    GameCenterModule::Instance().RequestGameList();
}

struct Figures {
    size_t mostNodes = 0;
    Seconds p99Frame{};
};

Figures Scroll(int games) {
    const TempFolder folder;
    Engine engine({.dataFolder = folder / "data"});
    Screen::Open(Screen::kPortraitCanvas);
    const Node canvas = Views::Instantiate(Views::kStartScene);
    canvas.Find("Pages/UIGameEntry").SetActive(false);
    UIManager::Instance().SetMainCanvas(canvas.AddComponent<BenchCanvas>());
    PlugGameCentrePorts();
    ListGames(games);
    while (!GameCenterModule::Instance().FetchedRemoteData()) {
        Application::ProcessEvents();
        engine.Step();
    }

    const Transform feed = Views::Instantiate("UI/Menus/Pages/UIWaterfall/WaterfallGroup",
                                              UIManager::Instance().GetUIHolder(UIType::Page));
    feed.SetSize({720, 1156});
    Views::FinishLayout();
    Application::ProcessEvents();
    feed.AddComponent<UIWaterfallGroup>().Show(feed, {});
    const ScrollView grid = feed.Find("MainScrollView/Viewport/Content/WaterfallGroup/WaterfallScrollView");
    const Node content = grid.Find("Viewport/Content");
    // Until the grid has been laid out, which a busy machine may take a while longer for.
    for (int frame = 0; frame < 10 || (frame < 600 && grid.Content().Height() <= grid.Height()); ++frame) {
        Views::FinishLayout();
        Application::ProcessEvents();
        engine.Step();
    }

    const float end = grid.Content().Height() - grid.Height();
    if (end <= 0) throw std::runtime_error("the grid does not scroll");
    Figures figures;
    std::vector<Seconds> frames;
    for (int frame = 0; frame <= kFrames; ++frame) {
        const Seconds start = Now();
        grid.SetContentPosition({0, PositionAt(frame, end)});
        Application::ProcessEvents();
        engine.Step();
        frames.push_back(Now() - start);
        figures.mostNodes = std::max(figures.mostNodes, content.Children().size());
    }
    if (std::abs(grid.ContentPosition().y - PositionAt(kFrames, end)) > 1)
        throw std::runtime_error("the grid did not scroll");
    std::ranges::sort(frames);
    figures.p99Frame = frames[frames.size() * 99 / 100];
    return figures;
}

void ScrollFeed(benchmark::State& state) {
    Figures few, many;
    for (auto _ : state) {
        few = Scroll(20);
        many = Scroll(1000);
    }
    state.counters["nodes_20"] = static_cast<double>(few.mostNodes);
    state.counters["nodes_1000"] = static_cast<double>(many.mostNodes);
    state.counters["p99_frame_ms"] = many.p99Frame / std::chrono::milliseconds(1);
    state.counters["p99_frame_ms_20"] = few.p99Frame / std::chrono::milliseconds(1);
}
BENCHMARK(ScrollFeed)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace brisko

BRISKO_BENCHMARK_MAIN()
