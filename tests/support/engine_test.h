// The base fixture: a real engine in a fresh folder, on a clock that the test moves.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/json.h"
#include "platform/engine/engine.h"
#include "tests/support/temp_folder.h"

namespace brisko {

// Fixtures that build on it inherit it virtually, so that a test can combine them.
// An exception that the engine had to contain fails the test, unless it sets `expectExceptions`.
// BRISKO_TEST_LOG=1 shows the log.
class EngineTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;
    // Wednesday 2026-06-17, 12:00 UTC.
    static constexpr int64_t kStartUnixMs = 1'781'697'600'000;

    EngineTest();
    ~EngineTest() override;
    void TearDown() override;

    // Ends the engine as a kill would: nobody is told, though committed preferences are kept.
    void StopEngine();
    // A new engine on `dataFolder`, after stopping any that runs.
    void StartEngine();
    // Quits in good order and starts again.
    void Restart();

    // Changes a setting. It counts until the settings are first read, and after each restart.
    void Set(const std::string& setting, Json value);
    // Shadows a packaged resource.
    void AddResource(const std::string& path, std::string_view bytes);

    void Step(int frames = 1, double frameSeconds = kFrame);
    // Lets game time pass, in frames of that length. Does not wait for sockets or threads.
    void Advance(double seconds, double frameSeconds = kFrame);
    // Steps frames until `done`, giving sockets, threads and drawing real time to work. The frames are
    // short so that a slow machine trips no time-out. False after a minute of real time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, double frameSeconds = 0.0005);

    // Whether a line of the log holds `text`.
    bool Logged(std::string_view text) const;

    TempFolder temp;
    fs::path dataFolder = temp / "data";
    std::string launchUrl;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(kStartUnixMs);
    std::unique_ptr<Engine> engine;
    bool expectExceptions = false;

private:
    Json settings_ = Json::object();
    mutable std::mutex logMutex_;
    std::vector<std::string> log_;
};

}  // namespace brisko
