// The process's connection to the desktop and its event loop. One exists, made first in main.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/base/files.h"

class QCoreApplication;

namespace brisko {

class Application {
public:
    Application();
    ~Application();

    static std::string Version();
    static bool HasDisplay();
    static fs::path DefaultDataFolder();

    // Handles the input, network and drawing events that are due, waiting at most `wait` for the first.
    // For code that steps the engine by hand; Engine::Run does this by itself.
    static void ProcessEvents(std::chrono::milliseconds wait = {});

private:
    std::unique_ptr<QCoreApplication> application_;
};

}  // namespace brisko
