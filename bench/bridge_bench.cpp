// The game bridge from a real page. The targets: a median round trip under 1 ms, and 10,000 calls in a row
// with none lost or reordered. The peer is the web engine's own round trip for an empty script.
#include <algorithm>
#include <chrono>
#include <cstdlib>

#include <fmt/format.h>

#include "bench/benchmark_main.h"
#include "gamehost/catalogue/game_paths.h"
#include "gamehost/fileserver/local_http_server.h"
#include "gamehost/web/h5_manager.h"
#include "gamehost/web/hybird.h"
#include "platform/engine/application.h"
#include "platform/web/web_view.h"
#include "session/storage/storage_manager.h"
#include "session/wiring.h"
#include "tests/support/temp_folder.h"

namespace brisko {
namespace {

using namespace std::chrono_literals;
using Stopwatch = std::chrono::steady_clock;

// Length of each of the three runs: empty scripts, calls in turn and calls at once.
constexpr size_t kCalls = 10'000;

// A call is a navigation that carries its number as flow, and the reply brings that number back.
// inTurn sends the next call from the reply to the last: inTurn(3) sends 0, 1 and 2 and stops at
// the third reply. atOnce clears the replies and sends everything without waiting. inOrder counts
// the replies whose number equals their position, so 0, 2, 1 gives 1; the loose comparison also
// accepts a number that comes back as text.
constexpr const char* kPage = R"(<script>
    const replies = [];
    const call = n => (location.href = 'bench://requestTimestamp?flow=' + n);
    let afterReply = () => {};
    function callbackRequestTimestamp({ flow }) { replies.push(flow); afterReply(); }
    function inTurn(count) { afterReply = () => replies.length < count && call(replies.length); call(0); }
    function atOnce(count) { afterReply = () => {}; replies.length = 0; for (let n = 0; n < count; n++) call(n); }
    const inOrder = () => replies.filter((flow, n) => flow == n).length;
</script>)";

// Handles events in slices of up to 10 ms until the condition holds. The 60 seconds cover the
// whole wait, not the gap between two events.
void RunUntil(const std::function<bool()>& done) {
    for (const auto giveUp = Stopwatch::now() + 60s; !done(); Application::ProcessEvents(10ms)) {
        if (Stopwatch::now() > giveUp) throw std::runtime_error("the page fell silent");
    }
}

// Makes the asynchronous call a blocking one by running events until the callback has filled in
// the value.
std::string Evaluate(WebView& view, const std::string& script) {
    std::optional<std::string> value;
    view.Evaluate(script, [&](const WebView::ScriptResult& result) { value = result.data; });
    RunUntil([&] { return value.has_value(); });
    return *value;
}

double Milliseconds(Stopwatch::duration time) {
    return std::chrono::duration<double, std::milli>(time).count();
}

// Needs at least two times. 10,000 times give 9,999 gaps, and index 4,999 is the exact middle of
// them.
double MedianGap(const std::vector<Stopwatch::time_point>& times) {
    std::vector<Stopwatch::duration> gaps;
    for (size_t i = 1; i < times.size(); ++i) gaps.push_back(times[i] - times[i - 1]);
    std::ranges::sort(gaps);
    return Milliseconds(gaps[gaps.size() / 2]);
}

int Run() {
    const TempFolder folder;
    Engine engine({.dataFolder = folder / "data"});
    PlugSessionPorts();
    StorageManager::Instance().Init();
    // The folder matches the name and version given to Launch below.
    folder.Write(GamePaths::Root() / "bench/1.0.0/index.html", kPage);
    Node::Create("FileServer").AddComponent<LocalHttpServer>(LocalHttpServer::Settings{.port = 0});

    bool loaded = false;
    auto& host = Hybird::Instance().AddManager<H5Manager>(Hybird::kH5Game);
    host.Launch({.scheme = "bench", .version = "1.0.0", .zipName = "bench"}, [&](bool) { loaded = true; });
    RunUntil([&] { return loaded; });
    WebView& view = *host.GetWebView();

    std::vector<Stopwatch::time_point> times;
    for (size_t i = 0; i < kCalls; ++i) {
        Evaluate(view, "0");
        times.push_back(Stopwatch::now());
    }
    // The exchange hands the times over and leaves the vector empty for the next run, whose end is
    // told by its size.
    const double peer = MedianGap(std::exchange(times, {}));

    // Stays connected for both runs that follow, and adds one time for each message from the page.
    view.messageReceived.Add([&](auto&&...) { times.push_back(Stopwatch::now()); });
    // Only one call is under way at a time, so the gap between two messages is one reply plus the
    // next call.
    view.Evaluate(fmt::format("inTurn({})", kCalls));
    RunUntil([&] { return times.size() == kCalls; });
    const double bridge = MedianGap(std::exchange(times, {}));
    fmt::print("median round trip: bridge {:.3f} ms, empty script {:.3f} ms, ratio {:.2f}\n", bridge, peer,
               bridge / peer);

    const auto start = Stopwatch::now();
    view.Evaluate(fmt::format("atOnce({})", kCalls));
    RunUntil([&] { return times.size() == kCalls; });
    // Counted in the page, so a lost reply and a reordered one both lower the number.
    const std::string inOrder = Evaluate(view, "inOrder()");
    fmt::print("{} calls at once: {} answered in order, in {:.0f} ms\n", kCalls, inOrder,
               Milliseconds(Stopwatch::now() - start));
    // Only the order decides the exit status; the medians are just printed.
    return inOrder == std::to_string(kCalls) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace brisko

BRISKO_WINDOW_BENCH_MAIN(brisko::Run)
