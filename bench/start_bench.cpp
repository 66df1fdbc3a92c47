// The real `brisko` program, started from outside against `brisko-server` on a display of its own, and
// measured against `bare_window`, the barest Qt Quick window, in the same run:
//   start_to_hub_s       from the fork of a start with a stored token to the hub (target: at most 3 times
//                        the bare window's time to its first frame)
//   hub_preview_rss_mb   resident memory at the hub while its preview plays (target: at most 1.5 times the
//                        bare window playing the same clip)
//   web_engine_processes the web engine's processes at the hub, which has launched no game: 0
// The hub is told by its analytics event, whose creation time the server keeps: the upload itself waits
// for a batch. Each figure is the median of a few rounds, the app's and the peer's taken in turn.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/files.h"
#include "platform/base/json.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_folder.h"

namespace brisko {
namespace {

using namespace std::chrono_literals;

constexpr int kRounds = 5;
// How long a clip has played when memory is read, and over how long the readings are spread.
constexpr auto kPlaying = 5s;
constexpr int kReadings = 5;
constexpr auto kBetweenReadings = 400ms;

int64_t StartedMs(const ChildProcess& program) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(program.Started().time_since_epoch())
        .count();
}

// The number that the program printed after "name: ".
std::optional<double> Said(const ChildProcess& program, std::string_view name) {
    const std::string output = program.Output();
    const auto at = output.find(fmt::format("{}: ", name));
    if (at == std::string::npos || output.find('\n', at) == std::string::npos) return std::nullopt;
    return std::stod(output.substr(at + name.size() + 2));
}

void Require(bool condition, const std::string& what) {
    if (!condition) throw std::runtime_error(what);
}

// One field of /proc/PID/status, in kB.
long StatusKb(pid_t pid, std::string_view field) {
    const std::string status = ReadProc(pid, "status");
    const auto at = status.find(fmt::format("\n{}:", field));
    return at == std::string::npos ? -1 : std::stol(status.substr(at + field.size() + 2));
}

// The median of a few readings of the resident memory, in MB, once the clip has played for a while.
double PlayingRssMb(const ChildProcess& program, int64_t playingSinceMs) {
    std::this_thread::sleep_until(std::chrono::system_clock::time_point(
        std::chrono::milliseconds(playingSinceMs) + std::chrono::milliseconds(kPlaying)));
    std::vector<long> readings;
    for (int reading = 0; reading < kReadings; ++reading) {
        readings.push_back(StatusKb(program.Pid(), "VmRSS"));
        std::this_thread::sleep_for(kBetweenReadings);
    }
    std::ranges::sort(readings);
    Require(readings.front() > 0, "the program ended before its memory was read:\n" + program.Output());
    return static_cast<double>(readings[readings.size() / 2]) / 1024;
}

// The web engine's processes below `pid`.
int WebEngineProcesses(pid_t pid) {
    return static_cast<int>(std::ranges::count_if(DescendantsOf(pid), [](pid_t below) {
        return CommandLineOf(below).find("WebEngine") != std::string::npos;
    }));
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

class StartBench {
public:
    StartBench() {
        StartDisplay();
        server_.emplace(std::vector<std::string>{Program("brisko-server"), "--port", "0", "--data-dir",
                                                 (temp_ / "server").string()},
                        temp_ / "server.log");
        Require(WaitFor([&] { return server_->Output().ends_with('\n'); }, 30s), "the server did not start");
        std::string address = server_->Output();
        address.pop_back();
        temp_.Write(
            "settings.json",
            fmt::format(R"({{"API_Server_URL_Beta":"{0}","Res_Server_URL_Beta":"{0}/res/"}})", address));
    }

    // The first start: consent, and the sign-up that stores the token. It also fills the picture cache,
    // as any earlier day of a returning player has.
    void SignUp() {
        ChildProcess app = StartApp();
        Require(WaitFor([&] { return !Xdo("search --onlyvisible --name Brisko").empty(); }, 60s),
                "the app's window did not open:\n" + app.Output());
        const std::string window = Xdo("search --onlyvisible --name Brisko getwindowgeometry --shell");
        const auto width = window.find("WIDTH=");
        Require(width != std::string::npos, "no window geometry: " + window);
        const double scale = std::stod(window.substr(width + 6)) / 720;
        bool accepted = false;
        for (int tries = 0; tries < 12 && !accepted; ++tries) {
            Xdo(fmt::format("mousemove {} {} click 1", std::lround(360 * scale), std::lround(975 * scale)));
            accepted = WaitFor([&] { return !Events("GAME_EVENT_FTE_PRIVACY_ACCEPT").empty(); }, 5s);
        }
        Require(accepted, "the consent was not given");
        Require(WaitFor([&] { return Events("GAME_EVENT_BRISKO_HOMEPAGE").size() == 1; }, 60s),
                "the first start did not reach the hub");
        Require(WaitFor([&] { return !Clip().empty(); }, 60s), "the hub's preview was not downloaded");
        app.Stop();
    }

    void Round() {
        {
            ChildProcess bare({Program("bare_window")}, temp_ / "bare.log", Environment());
            Require(WaitFor([&] { return Said(bare, "first_frame_epoch_ms").has_value(); }, 30s),
                    "the bare window drew nothing:\n" + bare.Output());
            bareFirstFrame_.push_back((*Said(bare, "first_frame_epoch_ms") - StartedMs(bare)) / 1000);
        }
        {
            const std::size_t hubs = Events("GAME_EVENT_BRISKO_HOMEPAGE").size();
            const std::size_t previews = Events("GAME_EVENT_VIDEO_WATCH_START").size();
            ChildProcess app = StartApp();
            // The next batch of analytics carries them.
            Require(WaitFor([&] { return Events("GAME_EVENT_BRISKO_HOMEPAGE").size() > hubs; }, 60s),
                    "the app did not reach the hub:\n" + app.Output());
            startToHub_.push_back(
                static_cast<double>(Events("GAME_EVENT_BRISKO_HOMEPAGE")[hubs] - StartedMs(app)) / 1000);
            Require(WaitFor([&] { return Events("GAME_EVENT_VIDEO_WATCH_START").size() > previews; }, 60s),
                    "the hub played no preview");
            hubRss_.push_back(PlayingRssMb(app, Events("GAME_EVENT_VIDEO_WATCH_START")[previews]));
            webEngine_ = std::max(webEngine_, WebEngineProcesses(app.Pid()));
        }
        {
            ChildProcess bare({Program("bare_window"), "--play", Clip().string()}, temp_ / "bare-playing.log",
                              Environment());
            Require(WaitFor([&] { return Said(bare, "video_frame_epoch_ms").has_value(); }, 30s),
                    "the bare window played nothing:\n" + bare.Output());
            bareRss_.push_back(PlayingRssMb(bare, static_cast<int64_t>(*Said(bare, "video_frame_epoch_ms"))));
        }
    }

    void Report() const {
        const double start = Median(startToHub_), bareStart = Median(bareFirstFrame_);
        const double rss = Median(hubRss_), bareRss = Median(bareRss_);
        fmt::print("start_to_hub_s: {:.3f}\n", start);
        fmt::print("bare_first_frame_s: {:.3f}\n", bareStart);
        fmt::print("start_to_hub_ratio: {:.2f} (target <= 3)\n", start / bareStart);
        fmt::print("hub_preview_rss_mb: {:.1f}\n", rss);
        fmt::print("bare_preview_rss_mb: {:.1f}\n", bareRss);
        fmt::print("hub_preview_rss_ratio: {:.2f} (target <= 1.5)\n", rss / bareRss);
        fmt::print("web_engine_processes_at_hub: {} (target 0)\n", webEngine_);
        fmt::print("clip: {}\n", Clip().filename().string());
    }

private:
    static std::string Program(const char* name) { return (ProgramFolder() / name).string(); }

    void StartDisplay() {
        display_.emplace(temp_ / "display.log");
        display_name_ = display_->Name();
        Require(!display_name_.empty(), "Xvfb did not start: " + display_->Output());
    }

    std::vector<std::string> Environment() const {
        return {"DISPLAY=" + display_name_, "QT_QPA_PLATFORM=xcb", "TZ=UTC"};
    }

    ChildProcess StartApp() const {
        return ChildProcess({Program("brisko"), "--data-dir", (temp_ / "app").string(), "--settings",
                             (temp_ / "settings.json").string()},
                            temp_ / "app.log", Environment());
    }

    std::string Xdo(const std::string& arguments) const {
        return CommandOutput(fmt::format("DISPLAY={} xdotool {} 2>/dev/null", display_name_, arguments));
    }

    // When each event of that type that the server has been sent was made, in the server's milliseconds.
    std::vector<int64_t> Events(std::string_view type) const {
        std::vector<int64_t> times;
        const std::string log = ReadFile(temp_ / "server" / "events.jsonl").value_or("");
        const std::string quoted = fmt::format(R"("gameEventType":"{}")", type);
        for (std::size_t line = 0, end; line < log.size(); line = end + 1) {
            end = log.find('\n', line);
            if (end == std::string::npos) break;  // still being written
            const std::string_view text(log.data() + line, end - line);
            if (text.find(quoted) == std::string_view::npos) continue;
            if (const auto event = ParseJson(text))
                times.push_back((*event)["Common"]["CreatedAt"].get<int64_t>());
        }
        return times;
    }

    // The preview that the hub downloaded to play.
    fs::path Clip() const {
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(temp_ / "app" / "Cache" / "videos", ignored))
            if (entry.path().extension() == ".mp4") return entry.path();
        return {};
    }

    TempFolder temp_;
    std::string display_name_;
    std::optional<VirtualDisplay> display_;
    std::optional<ChildProcess> server_;
    std::vector<double> startToHub_, bareFirstFrame_, hubRss_, bareRss_;
    int webEngine_ = 0;
};

}  // namespace
}  // namespace brisko

int main() try {
    brisko::StartBench bench;
    bench.SignUp();
    for (int round = 0; round < brisko::kRounds; ++round) bench.Round();
    bench.Report();
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "start_bench: %s\n", error.what());
    return 1;
}
