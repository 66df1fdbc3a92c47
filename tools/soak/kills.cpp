// Kills at random moments of a start that downloads, unpacks and saves: the next start always works, no
// acknowledged save is lost, and no half-unpacked version counts as installed.
#include <fmt/format.h>

#include "tools/soak/scenarios.h"

namespace brisko::soak {
namespace {

constexpr double kPackageMegabytes = 8;
constexpr int kCheckEvery = 10;

}  // namespace

int Kills(const std::vector<std::string_view>& arguments) {
    const uint32_t seed = PickSeed(arguments);
    const int count = ParseNumber<int>(Option(arguments, "--count").value_or("200")).value_or(200);
    fmt::print("kills: {} with seed {} (replay: brisko-soak kills --seed {})\n", count, seed, seed);
    std::mt19937 random(seed);

    World world;
    world.game.OfferNewVersion(kPackageMegabytes);
    if (!world.FirstStart()) return world.Finish("kills");
    // The highest save the game has reported as accepted. It has to be carried along here, since
    // Read() counts from the server's log and each ClearRequests() empties that.
    int64_t acknowledged = world.game.Read().saved;

    // How long a start that updates the game takes to its page, which sets the window for the kills.
    world.server.ClearRequests();
    world.game.OfferNewVersion(kPackageMegabytes);
    auto start = Clock::now();
    auto app = world.Start();
    if (!World::WaitFor(
            *app, [&] { return world.game.Read().saved > 0; }, 60s))
        world.Fail("an update did not reach the game: " + app->Ended());
    // Half as long again as the measured time, so that kills also fall among the saves: 8 s to the
    // first save gives a window of 12 s.
    const auto window = (Clock::now() - start) * 3 / 2;
    acknowledged = std::max(acknowledged, world.game.Read().saved);
    app->Quit(10s);
    fmt::print("an update start takes {} ms to the first save; kills fall within {} ms\n",
               std::chrono::duration_cast<std::chrono::milliseconds>(window * 2 / 3).count(),
               std::chrono::duration_cast<std::chrono::milliseconds>(window).count());

    int loadedStarts = 0, updates = 0;
    for (int cycle = 1; cycle <= count && world.failures.size() < 10; ++cycle) {
        world.server.ClearRequests();
        // About half the starts find an update to download and unpack; the others go on with the
        // version offered before.
        if (random() % 2 == 0) {
            world.game.OfferNewVersion(kPackageMegabytes);
            ++updates;
        }
        // A draw of 0.25 in a window of 12 s kills after 3000 ms. The seed fixes the draw, but the
        // window is measured anew in each run, so the milliseconds vary with the machine.
        const auto delay = std::chrono::duration_cast<std::chrono::milliseconds>(
            window * std::uniform_real_distribution<double>(0, 1)(random));
        app = world.Start();
        World::WaitFor(
            *app, [] { return false; }, delay);
        // Has to come before Kill(), after which an end of the app's own could no longer be told
        // apart.
        if (!app->Running())
            world.Fail(fmt::format("cycle {}: the app ended by itself: {}", cycle, app->Ended()));
        app->Kill();
        for (const std::string& process : app->LeftBehind(5s))
            world.Fail(fmt::format("cycle {}: left behind: {}", cycle, process));

        const Reports reports = world.game.Read();
        // A kill before the page has loaded leaves nothing to compare, which is no failure.
        if (reports.loaded) {
            ++loadedStarts;
            // Finding more than was acknowledged is fine: the kill may fall between a save and its
            // report. With 40 acknowledged, 41 passes and 39 is a loss.
            if (*reports.loaded < acknowledged)
                world.Fail(fmt::format("cycle {}: the game found {} in its save after {} was acknowledged",
                                       cycle, *reports.loaded, acknowledged));
        }
        // Raised only after the comparison, since these saves came after the load: a page that
        // loaded 40 and went on to 45 has lost nothing.
        acknowledged = std::max(acknowledged, reports.saved);
        for (const std::string& problem : CheckInstalled(world.dataFolder, world.game))
            world.Fail(fmt::format("cycle {} (killed after {} ms): {}", cycle, delay.count(), problem));

        // Every tenth cycle and the last one go on to a start that is left alone, so 200 kills
        // bring 20 such checks.
        if (cycle % kCheckEvery != 0 && cycle != count) continue;
        // The next start must work, whatever the kills left.
        world.server.ClearRequests();
        app = world.Start();
        // A save above 0 shows that the whole way works again, from the start through the page to
        // its storage.
        if (!World::WaitFor(
                *app, [&] { return world.game.Read().saved > 0; }, 60s)) {
            world.Fail(fmt::format("cycle {}: the start after the kills did not reach the game: {}", cycle,
                                   app->Ended()));
        } else if (const Reports check = world.game.Read(); *check.loaded < acknowledged) {
            world.Fail(fmt::format("cycle {}: the game found {} in its save after {} was acknowledged", cycle,
                                   *check.loaded, acknowledged));
        }
        acknowledged = std::max(acknowledged, world.game.Read().saved);
        if (!app->Quit(10s))
            world.Fail(fmt::format("cycle {}: did not quit cleanly: {}", cycle, app->Ended()));
        fmt::print("{} kills, {} of them in an update; the page had loaded in {}; {} saves acknowledged\n",
                   cycle, updates, loadedStarts, acknowledged);
        std::fflush(stdout);
    }
    return world.Finish("kills");
}

}  // namespace brisko::soak
