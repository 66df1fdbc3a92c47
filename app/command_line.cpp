/*
 * Reads the arguments in one pass from left to right, so a repeated option replaces its earlier
 * value. The first argument that fits no branch ends the pass with StartupError.
 */
#include "app/command_line.h"

#include <fmt/format.h>

namespace brisko {

CommandLine ParseCommandLine(const std::vector<std::string_view>& arguments) {
    CommandLine command;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view argument = *next++;
        // Takes the argument after the option and moves past it, whatever it looks like: in
        // "--data-dir --verbose" the folder is named --verbose. A missing or empty value throws.
        const auto value = [&] {
            if (next == arguments.end() || next->empty())
                throw StartupError(fmt::format("{} needs a value", argument));
            return *next++;
        };
        if (argument == "--data-dir") {
            command.options.dataFolder = value();
        } else if (argument == "--settings") {
            command.options.settingsFile = value();
        } else if (argument == "--verbose") {
            command.verbose = true;
        } else if (argument == "--help") {
            command.help = true;
        } else if (argument == "--version") {
            command.version = true;
        } else if (!argument.starts_with('-') && argument.find("://") != argument.npos) {
            command.options.launchUrl = argument;
        } else {
            throw StartupError(fmt::format("unknown argument {}; see --help", argument));
        }
    }
    return command;
}

}  // namespace brisko
