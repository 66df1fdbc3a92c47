// A backend that is down, slow, cuts connections or answers rubbish, on each route in turn: the app never
// hangs and never crashes.
#include <set>
#include <thread>

#include <fmt/format.h>

#include "tools/soak/scenarios.h"

namespace brisko::soak {
namespace {

// The route and the number of times are left open here; Backend() fills them in for each run.
struct Misbehaviour {
    const char* name;
    Fault fault;
};

std::vector<Misbehaviour> Misbehaviours(std::mt19937& random) {
    std::string rubbish(300, '\0');
    // The bytes come from the seeded generator and differ at each call, so every route gets
    // rubbish of its own that the seed can bring back.
    for (char& byte : rubbish) byte = static_cast<char>(random());
    return {
        {"slow", {.kind = Fault::Delay, .value = 20'000}},
        {"cut before", {.kind = Fault::DropRequest}},
        {"cut after", {.kind = Fault::DropReply}},
        {"status 502", {.kind = Fault::Status, .value = 502, .body = "<html>Bad gateway</html>"}},
        {"rubbish", {.kind = Fault::Error, .value = 0, .body = rubbish}},
        {"rubbish with 200", {.kind = Fault::Status, .value = 200, .body = rubbish}},
    };
}

}  // namespace

int Backend(const std::vector<std::string_view>& arguments) {
    const uint32_t seed = PickSeed(arguments);
    const auto running =
        std::chrono::seconds(ParseNumber<int>(Option(arguments, "--seconds").value_or("6")).value_or(6));
    fmt::print("backend: seed {} (replay: brisko-soak backend --seed {})\n", seed, seed);
    std::mt19937 random(seed);

    World world;
    world.game.OfferNewVersion(1);
    if (!world.FirstStart()) return world.Finish("backend");
    // The routes are learned from what a healthy first start asked for. Being a sorted set, it
    // drops repeats and keeps the order steady, on which the replay of the rubbish depends.
    std::set<std::string> routes;
    for (const LoggedRequest& request : world.server.Requests()) {
        if (!request.name.empty()) routes.insert(request.name);
        // Requests without a name count only if their path holds one of these two, and that piece
        // of the path then serves as the route.
        for (const char* resource : {"Version.txt", ".zip"}) {
            if (request.name.empty() && request.path.find(resource) != std::string::npos)
                routes.insert(resource);
        }
    }

    // Each run starts as a new user, so that the login and the download are among the routes too.
    const auto run = [&](const std::string& what) {
        fs::remove_all(world.dataFolder);
        world.server.ClearRequests();
        const auto app = world.Start();
        World::WaitFor(
            *app,
            [&] {
                app->PressKey("Return");
                std::this_thread::sleep_for(300ms);
                // Never true, so the run isn't cut short by a success; meanwhile Return is pressed
                // about every 300 ms, to answer any dialog.
                return false;
            },
            running);
        // Asked before Quit(), which also gives false for an app that had already ended and would
        // make a crash look like a hang.
        if (!app->Running())
            world.Fail(fmt::format("{}: the app ended: {}", what, app->Ended()));
        else if (!app->Quit(10s))
            world.Fail(fmt::format("{}: the app hung: {}", what, app->Ended()));
        for (const std::string& process : app->LeftBehind(5s))
            world.Fail(fmt::format("{}: left behind: {}", what, process));
        // Cleared only after the app has gone, so that each run meets just the one fault injected
        // for it.
        world.server.ClearFaults();
        world.server.Release();
    };

    world.server.Stop();
    run("the server down");
    world.server.Start();
    for (const std::string& route : routes) {
        for (Misbehaviour& misbehaviour : Misbehaviours(random)) {
            misbehaviour.fault.route = route;
            // Not just once, or a retry by the app would get past the fault.
            misbehaviour.fault.times = Fault::kAlways;
            world.server.Inject(misbehaviour.fault);
            run(fmt::format("{} {}", route, misbehaviour.name));
        }
        fmt::print("{}: done\n", route);
        std::fflush(stdout);
    }
    return world.Finish("backend");
}

}  // namespace brisko::soak
