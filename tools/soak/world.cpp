/*
 * Sets up one soak run: a temporary folder, a local server in this process, and a settings file
 * that points the app at that server. Start launches the app on these, and FirstStart takes it
 * through the privacy dialog to the game's saves, judging progress by what the server has
 * received. Problems collect in `failures`, which decides both the exit code from Finish and
 * whether the destructor keeps the folder.
 */
#include "tools/soak/world.h"

#include <thread>

#include <fmt/format.h>
#include <unistd.h>

#include "platform/base/files.h"
#include "platform/base/json.h"
#include "platform/base/text.h"

namespace brisko::soak {

World::Folder::Folder() {
    std::string name = (fs::temp_directory_path() / "brisko-soak-XXXXXX").string();
    // mkdtemp replaces the X's in `name` itself, so `path` can be set only afterwards.
    if (!::mkdtemp(name.data())) throw std::runtime_error("can't make a temporary folder");
    path = name;
}

fs::path World::Folder::Write(const fs::path& name, std::string_view bytes) const {
    if (const auto error = WriteFileAtomically(path / name, bytes)) throw std::system_error(error);
    return path / name;
}

World::~World() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    if (failures.empty() && !std::getenv("SOAK_KEEP")) fs::remove_all(temp.path, ignored);
}

// Members are built in the order the class declares them: `temp` must come before `dataFolder` and
// `server`, and `server` before `game`.
World::World(fs::path folder)
    : dataFolder(folder.empty() ? temp / "app" : std::move(folder)),
      server({.dataFolder = temp / "server"}),
      game(server) {
    settings_ = temp.Write("settings.json", JsonText({{"API_Server_URL_Beta", server.Url()},
                                                      {"Res_Server_URL_Beta", server.ResourceUrl()},
                                                      {"FileServerPort", 0}}));
    // The scheme must stay equal to SoakGame::kScheme.
    server.SetConfig("config_default_game", R"({"firstopengame": [{"scheme": "velmora"}]})");
    fmt::print("the app's data and logs: {}\n", temp.Path().string());
}

std::unique_ptr<AppProcess> World::Start() const {
    return std::make_unique<AppProcess>(AppProcess::Options{.program = ProgramFolder() / "brisko",
                                                            .dataFolder = dataFolder,
                                                            .settingsFile = settings_,
                                                            .log = temp / "app.log"});
}

bool World::FirstStart() {
    server.ClearRequests();
    const auto app = Start();
    // Return takes the privacy dialog's main button once the window is there.
    const bool agreed = WaitFor(
        *app,
        [&] {
            // Pressed anew on each poll, since a key sent before the dialog shows may be lost; a
            // login request ends it.
            app->PressKey("Return");
            std::this_thread::sleep_for(300ms);
            return server.Count("CLogin") > 0;
        },
        90s);
    // Without a login the second wait is skipped. The 3 is compared with the highest saved
    // counter, not with a number of saves.
    if (!agreed || !WaitFor(
                       *app, [&] { return game.Read().saved >= 3; }, 90s)) {
        Fail(fmt::format("a new user's first start did not reach the game's saves ({})", app->Ended()));
        return false;
    }
    // An unclean quit still returns true, but the recorded failure makes Finish return 1.
    if (!app->Quit(10s)) Fail("the first start did not quit cleanly: " + app->Ended());
    return true;
}

bool World::WaitFor(AppProcess& app, const std::function<bool()>& done, std::chrono::milliseconds limit) {
    for (const auto giveUp = Clock::now() + limit; Clock::now() < giveUp && app.Running();) {
        if (done()) return true;
        std::this_thread::sleep_for(20ms);
    }
    // One last check, for a condition met during the final sleep or just before the app ended.
    return done();
}

void World::Fail(const std::string& what) {
    fmt::print("  FAILED: {}\n", what);
    std::fflush(stdout);
    failures.push_back(what);
}

int World::Finish(const std::string& scenario) const {
    fmt::print("{}: {}\n", scenario,
               failures.empty() ? "passed" : fmt::format("{} failures", failures.size()));
    return failures.empty() ? 0 : 1;
}

void Screenshot(const World& world, const std::string& name) {
    const fs::path file = world.temp / (name + ".png");
    if (std::system(fmt::format("import -window root '{}' 2>/dev/null", file.string()).c_str()) == 0)
        fmt::print("  screenshot: {}\n", file.string());
}

uint32_t PickSeed(const std::vector<std::string_view>& arguments) {
    if (const auto given = Option(arguments, "--seed")) {
        if (const auto seed = ParseNumber<uint32_t>(*given)) return *seed;
        throw std::runtime_error("--seed needs a number");
    }
    return static_cast<uint32_t>(std::random_device()());
}

std::optional<std::string> Option(const std::vector<std::string_view>& arguments, std::string_view name) {
    // The first match wins, and a name in last place has no value, so it counts as absent: "--seed
    // 5 --seed 9" gives "5".
    for (size_t i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == name) return std::string(arguments[i + 1]);
    }
    return std::nullopt;
}

}  // namespace brisko::soak
