// What every soak round shares: a local server in this process, a data folder, and the app's settings.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "localserver/local_server.h"
#include "tools/soak/app_process.h"
#include "tools/soak/soak_game.h"

namespace brisko::soak {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class World {
public:
    // The app's data lies in `dataFolder`, or in a folder of its own.
    explicit World(fs::path dataFolder = {});
    // Keeps the logs of a failed run, or of every run when SOAK_KEEP is set.
    ~World();

    std::unique_ptr<AppProcess> Start() const;
    // A start as a new user, who agrees to the privacy terms, up to the game's first saves.
    [[nodiscard]] bool FirstStart();

    // Polls `done` until it holds, the app ends or `limit` passes. True if it holds.
    static bool WaitFor(AppProcess& app, const std::function<bool()>& done, std::chrono::milliseconds limit);

    void Fail(const std::string& what);
    int Finish(const std::string& scenario) const;

    // Not a TempFolder, since the logs of a failure stay.
    struct Folder {
        Folder();
        const fs::path& Path() const { return path; }
        fs::path operator/(const fs::path& name) const { return path / name; }
        fs::path Write(const fs::path& name, std::string_view bytes) const;
        fs::path path;
    } temp;
    fs::path dataFolder;
    LocalServer server;
    SoakGame game;
    std::vector<std::string> failures;

private:
    fs::path settings_;
};

// Of the whole display, into the run's folder, if ImageMagick is there.
void Screenshot(const World& world, const std::string& name);

// The seed that replays a run: given, or from the clock.
uint32_t PickSeed(const std::vector<std::string_view>& arguments);
std::optional<std::string> Option(const std::vector<std::string_view>& arguments, std::string_view name);

}  // namespace brisko::soak
