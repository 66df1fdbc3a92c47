/*
 * Takes the program from its arguments to its exit status. A std::exception from any step, bad
 * arguments included, lands in the handler at the end, which prints one line and returns 1.
 */
#include <cstdio>

#include <fmt/format.h>

#include "app/command_line.h"
#include "app/start_scene.h"
#include "framework/settings/configuration_controller.h"
#include "platform/base/log.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/ui/screen.h"

using namespace brisko;

int main(int argc, char** argv) try {
    CommandLine command = ParseCommandLine({argv + 1, argv + argc});
    // Answered before the display check, so both work without a display. If both are given, help
    // wins.
    if (command.help || command.version) {
        fmt::print("{}\n", command.help ? kUsage : "brisko " + Application::Version());
        return 0;
    }
    if (!Application::HasDisplay()) throw StartupError("there is no display to open a window on");
    if (command.verbose) Logging::SetSink(Logging::StandardErrorSink);
    if (command.options.dataFolder.empty()) command.options.dataFolder = Application::DefaultDataFolder();

    // Declared before the engine so that it outlives it: locals are destroyed in reverse order.
    const Application application;
    Engine engine(std::move(command.options));
    // Read now, so that a bad file ends the program before a window opens.
    ConfigurationController::Instance();
    Screen::Open();
    LoadStartScene();
    engine.Run();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "brisko: {}\n", error.what());
    return 1;
}
