/*
 * Runs the development server as a process of its own. The arguments become options, a LocalServer
 * starts to listen with them, its URL goes to standard output, and the main thread then sleeps
 * until SIGINT or SIGTERM arrives. An exception on the way, from a bad argument or from a server
 * that can't listen, ends in one line on stderr and exit status 1. The stop signals have to be
 * blocked before the server is constructed.
 */
#include <csignal>
#include <cstdio>

#include <fmt/format.h>

#include "localserver/local_server.h"
#include "platform/engine/application.h"

using namespace brisko;

namespace {

constexpr int kDefaultPort = 18080;
constexpr const char* kUsage = R"(Usage: brisko-server [options]

A backend and resource server for development. It listens on loopback only.

  --port PORT       the port, or 0 for a free one (default: 18080, where the app's beta settings look)
  --data-dir DIR    where players and analytics events are kept (default: beside the app's data folder)
  --help            show this text

DIR/config/ROUTE.json overrides a configuration route, and DIR/res/ overlays the served resources.)";

// Nothing if only the usage text is wanted.
std::optional<LocalServer::Options> ParseOptions(const std::vector<std::string_view>& arguments) {
    // Here += appends to the last path component without a separator, so the folder becomes a
    // sibling of the app's and not a child.
    LocalServer::Options options{.dataFolder = Application::DefaultDataFolder() += "-server",
                                 .port = kDefaultPort,
                                 .logRequests = false};
    for (size_t i = 0; i < arguments.size(); i += 2) {
        // A name in last place gets an empty value instead of a read past the end.
        const std::string_view name = arguments[i], value = i + 1 < arguments.size() ? arguments[i + 1] : "";
        if (name == "--help") return std::nullopt;
        if (name == "--port") {
            const auto port = ParseNumber<uint16_t>(value);
            if (!port) throw std::runtime_error("--port needs a number from 0 to 65535");
            options.port = *port;
        } else if (name == "--data-dir") {
            if (value.empty()) throw std::runtime_error("--data-dir needs a value");
            options.dataFolder = value;
        } else {
            throw std::runtime_error(fmt::format("unknown argument {}; see --help", name));
        }
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) try {
    const auto options = ParseOptions({argv + 1, argv + argc});
    if (!options) {
        std::puts(kUsage);
        return 0;
    }

    // Blocked before the listener's thread starts, so that they end up at sigwait.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGINT, SIGTERM}) sigaddset(&stopSignals, signal);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const LocalServer server(*options);
    std::puts(server.Url().c_str());
    // Output to a pipe is buffered, so a script waiting for the URL would see nothing until exit.
    std::fflush(stdout);
    int received = 0;
    // sigwait returns 0 once a signal has come, which makes a requested stop exit with 0.
    return sigwait(&stopSignals, &received);
} catch (const std::exception& error) {
    fmt::print(stderr, "brisko-server: {}\n", error.what());
    return 1;
}
