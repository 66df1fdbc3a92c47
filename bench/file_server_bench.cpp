// The file server against one nginx worker: a 16 KiB file over six kept-alive connections. The target
// is a `ratio` of at least 0.5. Needs the Debian packages nginx-light and wrk.
#include <algorithm>
#include <cstdio>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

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

class Nginx {
public:
    explicit Nginx(const TempFolder& folder)
        : command_(fmt::format("PATH=$PATH:/usr/sbin nginx -p {}/ -c nginx.conf -e error.log",
                               folder.Path().string())) {
        // The worker may run as another user.
        fs::permissions(folder.Path(), fs::perms::others_exec, fs::perm_options::add);
        fs::permissions(folder / "www" / kPage, fs::perms::others_read, fs::perm_options::add);
        folder.Write("nginx.conf", fmt::format(R"(worker_processes 1; pid nginx.pid; events {{}}
            http {{
                access_log off; sendfile on; tcp_nopush on; keepalive_requests 100000000;
                client_body_temp_path tmp; proxy_temp_path tmp; fastcgi_temp_path tmp;
                uwsgi_temp_path tmp; scgi_temp_path tmp;
                server {{ listen 127.0.0.1:{}; root www; }}
            }})",
                                               port));
        running_ = std::system(command_.c_str()) == 0;
    }
    ~Nginx() {
        if (running_) std::ignore = std::system((command_ + " -s stop").c_str());
    }

    const int port = HttpListener(0, {}).Port();

private:
    std::string command_;
    bool running_;
};

void ServeSmallFile(benchmark::State& state) {
    const TempFolder folder;
    folder.Write(fs::path("www") / kPage, std::string(16 << 10, 'x'));
    const Engine engine({.dataFolder = folder / "data"});
    const SimpleHTTPServer server(folder / "www", 0, 16);
    const Nginx nginx(folder);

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

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const brisko::Application application;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
