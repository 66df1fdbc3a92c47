// The file server against one nginx worker: a 16 KiB file over six kept-alive connections. The target
// is a `ratio` of at least 0.5. Needs the Debian packages nginx-light and wrk.
#include <algorithm>
#include <cstdio>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/benchmark_main.h"
#include "bench/nginx.h"
#include "gamehost/fileserver/simple_http_server.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "tests/support/temp_folder.h"

namespace brisko {
namespace {

constexpr const char* kPage = "game/1.0.0/page.js";
constexpr int kRounds = 5;

// 0 unless every answer was a success.
double RequestsPerSecond(int port) {
    FILE* wrk = popen(fmt::format("wrk -t1 -c6 -d2s http://127.0.0.1:{}/{}", port, kPage).c_str(), "r");
    double rate = 0;
    bool failures = false;
    for (char line[256]; std::fgets(line, sizeof line, wrk);) {
        const std::string_view text = Trim(line), label = "Requests/sec:";
        failures |= text.starts_with("Non-2xx") || text.starts_with("Socket errors");
        if (text.starts_with(label)) rate = ParseNumber<double>(text.substr(label.size())).value_or(0);
    }
    return pclose(wrk) == 0 && !failures ? rate : 0;
}

void ServeSmallFile(benchmark::State& state) {
    const TempFolder folder;
    folder.Write(fs::path("www") / kPage, std::string(16 << 10, 'x'));
    const Engine engine({.dataFolder = folder / "data"});
    const SimpleHTTPServer server(folder / "www", 0, 16);
    const Nginx nginx(folder, folder / "www");

    // In turns and by the best round of each, so that a busy moment hits neither alone.
    double ours = 0, peer = 0;
    for (auto _ : state) {
        ours = std::max(ours, RequestsPerSecond(server.Port()));
        peer = std::max(peer, RequestsPerSecond(nginx.port));
    }
    if (ours == 0 || peer == 0) return state.SkipWithError("no clean run; are nginx and wrk installed?");
    state.counters["ours"] = ours;
    state.counters["nginx"] = peer;
    state.counters["ratio"] = ours / peer;
}
BENCHMARK(ServeSmallFile)->Iterations(kRounds)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace brisko

BRISKO_BENCHMARK_MAIN()
