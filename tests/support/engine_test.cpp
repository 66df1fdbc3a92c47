/*
 * Runs the engine frame by frame on a manual clock and collects its log, so that tests decide when
 * time passes and can search what was logged. Starting, killing and restarting share one data
 * folder, settings file and clock, which is how state outlives an engine.
 */
#include "tests/support/engine_test.h"

#include <cmath>
#include <cstdlib>

#include "platform/base/log.h"
#include "platform/engine/application.h"

namespace brisko {

using namespace std::chrono_literals;

EngineTest::EngineTest() {
    // Installed before the engine starts, to catch its first lines. The mutex lets other threads
    // log while a test reads.
    Logging::SetSink([this, echo = std::getenv("BRISKO_TEST_LOG")](LogLevel level, const std::string& line) {
        if (echo) Logging::StandardErrorSink(level, line);
        std::scoped_lock lock(logMutex_);
        log_.push_back(line);
    });
    temp.Write("settings.json", "{}");
    StartEngine();
}

EngineTest::~EngineTest() {
    // The sink captures this fixture, so the engine must be gone before the sink is replaced.
    StopEngine();
    Logging::SetSink({});
}

void EngineTest::TearDown() {
    // Stopped before the lock is taken: lines logged while stopping are checked too, and the sink
    // needs the same mutex.
    StopEngine();
    std::scoped_lock lock(logMutex_);
    if (expectExceptions) return;
    for (const std::string& line : log_)
        EXPECT_THAT(line, testing::Not(testing::HasSubstr("Unhandled exception")));
}

void EngineTest::StopEngine() {
    engine.reset();
    Application::ProcessEvents();
}

void EngineTest::StartEngine() {
    // Assigning alone would build the new engine while the old one still held the folder.
    StopEngine();
    engine = std::make_unique<Engine>(EngineOptions{.dataFolder = dataFolder,
                                                    .settingsFile = temp / "settings.json",
                                                    .extraResourceRoots = {temp / "resources"},
                                                    .launchUrl = launchUrl,
                                                    .clock = clock});
}

void EngineTest::Restart() {
    engine->NotifyQuit();
    StartEngine();
}

void EngineTest::Set(const std::string& setting, Json value) {
    settings_[setting] = std::move(value);
    // Writes out everything set so far, so earlier settings stay.
    temp.Write("settings.json", JsonText(settings_));
}

void EngineTest::AddResource(const std::string& path, std::string_view bytes) {
    temp.Write("resources/" + path, bytes);
}

void EngineTest::Step(int frames, double frameSeconds) {
    for (int i = 0; i < frames; ++i) {
        Application::ProcessEvents();
        clock->Advance(frameSeconds);
        engine->Step();
    }
}

void EngineTest::Advance(double seconds, double frameSeconds) {
    // Rounds up to whole frames; the small allowance keeps a quotient such as 54.000000000000007
    // from adding a 55th.
    Step(static_cast<int>(std::ceil(seconds / frameSeconds - 1e-9)), frameSeconds);
}

bool EngineTest::RunUntil(const std::function<bool()>& done, double frameSeconds) {
    const auto giveUp = std::chrono::steady_clock::now() + 60s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        // Waits up to 2 ms of real time for events, while game time moves by only one short frame.
        Application::ProcessEvents(2ms);
        Step(1, frameSeconds);
    }
    return true;
}

bool EngineTest::Logged(std::string_view text) const {
    std::scoped_lock lock(logMutex_);
    return std::ranges::any_of(log_, [&](const std::string& line) { return line.find(text) != line.npos; });
}

}  // namespace brisko
