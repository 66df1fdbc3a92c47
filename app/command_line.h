// The program's arguments.
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/engine.h"

namespace brisko {

// main prints this text for --help and adds the final newline itself. ParseCommandLine has its own
// list of the options, so a change to one needs the same change here.
inline constexpr const char* kUsage = R"(Usage: brisko [options] [LINK]

  --data-dir DIR    where saves and games are kept (default: the user's application data folder)
  --settings FILE   a JSON object laid over the packaged settings
  --verbose         write the app's, Qt's and the web engine's log to standard error;
                    without it the program prints nothing while it runs
  --help            show this text
  --version         show the version

LINK is a deep link to open the app with.)";

// The parser only records help and version; main acts on them. An empty options.dataFolder means
// none was given.
struct CommandLine {
    EngineOptions options;
    bool verbose = false;
    bool help = false;
    bool version = false;
};

// Throws StartupError for arguments that make no sense.
CommandLine ParseCommandLine(const std::vector<std::string_view>& arguments);

}  // namespace brisko
