// A game launched and closed again and again: memory ends within 10 % of where it stood after the fifth
// close, and no process is left behind. The page goes back to the hub by itself, and a tap on the first of
// "My games" brings it again.
#include <algorithm>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "tools/soak/scenarios.h"

namespace brisko::soak {
namespace {

// The first of "My games", in the window's pixels, at the default size.
constexpr int kTapX = 104, kTapY = 255;
constexpr int kBaselineClose = 5;

}  // namespace

int Launches(const std::vector<std::string_view>& arguments) {
    const int count = ParseNumber<int>(Option(arguments, "--count").value_or("50")).value_or(50);
    World world;
    world.game.LeaveAfterSaves();
    world.game.OfferNewVersion(1);
    if (!world.FirstStart()) return world.Finish("launches");

    // The default game opens at the start; each round ends at the hub.
    world.server.ClearRequests();
    const auto app = world.Start();
    double baseline = 0, memory = 0;
    size_t baselineProcesses = 0;
    for (int launch = 1; launch <= count && world.failures.size() < 3; ++launch) {
        const int loads = world.game.Read().loads;
        if (launch > 1) {
            World::WaitFor(
                *app,
                [&] {
                    app->Click(kTapX, kTapY);
                    std::this_thread::sleep_for(500ms);
                    return world.game.Read().loads > loads;
                },
                30s);
        }
        if (!World::WaitFor(
                *app, [&] { return world.game.Read().loads >= launch; }, 30s)) {
            world.Fail(fmt::format("launch {} did not reach the game: {}", launch, app->Ended()));
            break;
        }
        if (launch == 1) Screenshot(world, "game");
        // The page leaves after its fifth save; the hub then settles.
        World::WaitFor(
            *app,
            [&] {
                const Reports reports = world.game.Read();
                return reports.saved >= reports.lastLoaded + 5;
            },
            30s);
        World::WaitFor(
            *app, [] { return false; }, 1500ms);
        if (launch == 1) Screenshot(world, "hub");
        // The median of a few readings, since the hub's preview videos make memory swing.
        std::vector<double> readings;
        for (int reading = 0; reading < 7; ++reading) {
            readings.push_back(app->MemoryMegabytes());
            std::this_thread::sleep_for(400ms);
        }
        std::ranges::sort(readings);
        memory = readings[readings.size() / 2];
        if (launch == kBaselineClose) {
            baseline = memory;
            baselineProcesses = app->ProcessCount();
        }
        if (launch % 5 == 0) {
            fmt::print("{} launches and closes: {:.0f} MB in {} processes, {:.0f} MB of it the app's own\n",
                       launch, memory, app->ProcessCount(), app->OwnMemoryMegabytes());
            std::fflush(stdout);
        }
    }
    if (baseline > 0) {
        fmt::print("memory: {:.0f} MB after the {}th close, {:.0f} MB at the end ({:+.1f} %)\n", baseline,
                   kBaselineClose, memory, (memory / baseline - 1) * 100);
        if (memory > baseline * 1.1) world.Fail("memory grew by more than 10 %");
        if (app->ProcessCount() > baselineProcesses)
            world.Fail(fmt::format("{} processes at the end, {} after the {}th close", app->ProcessCount(),
                                   baselineProcesses, kBaselineClose));
    }
    if (!app->Quit(10s)) world.Fail("the app did not quit cleanly: " + app->Ended());
    for (const std::string& process : app->LeftBehind(5s)) world.Fail("left behind: " + process);
    return world.Finish("launches");
}

}  // namespace brisko::soak
