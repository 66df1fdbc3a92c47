// A player's first day and the next start, driven from outside the real programs by mouse and keys,
// on a display of the test's own so that no other test's window lies over the app's.
#include <chrono>
#include <ctime>
#include <functional>
#include <iostream>
#include <optional>
#include <thread>

#include <fmt/format.h>
#include <unistd.h>

#include "platform/base/files.h"
#include "platform/base/json.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_folder.h"

namespace brisko {
namespace {

using namespace std::chrono_literals;

// A step of the journey takes seconds; on a slow machine, under a sanitizer, a good deal longer.
bool Eventually(const std::function<bool()>& done) { return WaitFor(done, 90s); }

class Journey : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartDisplay());
        server_.emplace(std::vector<std::string>{(ProgramFolder() / "brisko-server").string(), "--port", "0",
                                                 "--data-dir", (temp / "server").string()},
                        temp / "server.log");
        ASSERT_TRUE(WaitFor([&] { return ReadFile(temp / "server.log").value_or("").ends_with('\n'); }, 30s));
        std::string address = ReadFile(temp / "server.log").value();
        address.pop_back();
        temp.Write(
            "settings.json",
            fmt::format(R"({{"API_Server_URL_Beta":"{0}","Res_Server_URL_Beta":"{0}/res/"}})", address));
    }

    // What the programs said, to tell why a step failed.
    void TearDown() override {
        if (!HasFailure()) return;
        for (const fs::path& log : {temp / "server.log", AppLog(starts_)}) {
            const std::string text = ReadFile(log).value_or("");
            std::cerr << "--- the end of " << log.filename().string() << "\n"
                      << text.substr(text.size() - std::min<size_t>(text.size(), 6000)) << "\n";
        }
        CommandOutput(fmt::format("DISPLAY={} import -window root {}/journey-failure.png 2>/dev/null",
                                  display, fs::temp_directory_path().string()));
    }

    void StartDisplay() {
        display_.emplace(temp / "display.log");
        display = display_->Name();
        ASSERT_FALSE(display.empty()) << "Xvfb did not start: " << display_->Output();
    }

    void StartApp(bool verbose = true) {
        std::vector<std::string> command{(ProgramFolder() / "brisko").string(), "--data-dir",
                                         (temp / "app").string(), "--settings",
                                         (temp / "settings.json").string()};
        if (verbose) command.push_back("--verbose");
        // The web engine deletes an object of its own with the wrong size, and the software renderer
        // leaves an allocation once it is unloaded at exit. The tests' own main forgives both; the
        // program has no such shim, and the tests in one process look for leaks. Without a runtime
        // folder Qt has a warning to give, and the web engine, asked for its log, has lines of its own.
        app_.emplace(std::move(command), AppLog(++starts_),
                     std::vector<std::string>{"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb", "TZ=UTC",
                                              "ASAN_OPTIONS=new_delete_type_mismatch=0:detect_leaks=0",
                                              "XDG_RUNTIME_DIR",
                                              "QTWEBENGINE_CHROMIUM_FLAGS=--enable-logging=stderr"});
        ASSERT_TRUE(WaitFor([&] { return !Xdo("search --onlyvisible --name Brisko").empty(); }, 60s))
            << ReadFile(AppLog(starts_)).value_or("");
        const std::string window = Xdo("search --onlyvisible --name Brisko getwindowgeometry --shell");
        const auto width = window.find("WIDTH=");
        ASSERT_NE(width, window.npos) << window;
        scale_ = std::stod(window.substr(width + 6)) / 720;
    }

    int StopApp() {
        const int status = app_->Stop();
        app_.reset();
        return status;
    }

    fs::path AppLog(int start) const { return temp / fmt::format("app-{}.log", start); }

    std::string Xdo(const std::string& arguments) const {
        return CommandOutput(fmt::format("DISPLAY={} xdotool {} 2>/dev/null", display, arguments));
    }

    // At a point of the 720 x 1280 canvas, y pointing down.
    void Tap(double x, double y) const {
        Xdo(fmt::format("mousemove {} {} click 1", std::lround(x * scale_), std::lround(y * scale_)));
    }
    void Key(const std::string& name) const { Xdo("key " + name); }
    void Type(const std::string& text) const { Xdo("type --delay 40 '" + text + "'"); }
    void ScrollUp(int clicks) const {
        Xdo(fmt::format("mousemove {} {} click --repeat {} 4", std::lround(360 * scale_),
                        std::lround(600 * scale_), clicks));
    }

    [[nodiscard]] bool KeyUntil(const std::string& name, const std::function<bool()>& done) const {
        for (int tries = 0; tries < 6; ++tries) {
            Key(name);
            if (WaitFor(done, 15s)) return true;
        }
        return false;
    }

    // Taps again now and then, for a tap that came before its screen did.
    [[nodiscard]] bool TapUntil(double x, double y, const std::function<bool()>& done) const {
        for (int tries = 0; tries < 12; ++tries) {
            Tap(x, y);
            if (WaitFor(done, 5s)) return true;
        }
        return false;
    }

    // How many analytics events of that type the server has been sent.
    int Events(std::string_view type) const {
        const std::string log = ReadFile(temp / "server" / "events.jsonl").value_or("");
        int count = 0;
        for (auto at = log.find(fmt::format(R"("{}")", type)); at != log.npos;
             at = log.find(fmt::format(R"("{}")", type), at + 1))
            ++count;
        return count;
    }

    // The one player that the server knows of.
    Json Player() const {
        for (const auto& entry : fs::directory_iterator(temp / "server" / "players", ignored_))
            if (auto player = ParseJson(ReadFile(entry.path()).value_or(""))) return *player;
        return {};
    }
    Json CloudSave(const std::string& block) const {
        const Json player = Player();
        if (!player.contains("save")) return {};
        return ParseJson(player["save"]["json"].get<std::string>()).value_or(Json())[block];
    }

    std::string display;
    TempFolder temp;

private:
    std::optional<VirtualDisplay> display_;
    std::optional<ChildProcess> server_, app_;
    double scale_ = 1;
    int starts_ = 0;
    mutable std::error_code ignored_;
};

TEST_F(Journey, AFirstDayIsKeptForTheNextStart) {
    ASSERT_NO_FATAL_FAILURE(StartApp());
    // Consent, then the hub.
    ASSERT_TRUE(TapUntil(360, 975, [&] { return Events("GAME_EVENT_FTE_PRIVACY_ACCEPT") == 1; }));
    ASSERT_TRUE(Eventually([&] { return Events("GAME_EVENT_BRISKO_HOMEPAGE") == 1; }));

    // Download the first game of the feed, play it and come back.
    ASSERT_TRUE(TapUntil(638, 505, [&] { return Events("GAME_EVENT_ENTER_GAME") == 1; }));
    ASSERT_TRUE(
        Eventually([&] { return Events("GAME_EVENT_ENTER_GAME_LOADING_PAGE_LOADING_SUCCESS") == 1; }));
    EXPECT_EQ(Events("GAME_EVENT_COPY_SUCCESS_DECOMPRESSION_SUCCESS"), 1);
    ASSERT_TRUE(Eventually([&] { return CloudSave("StorageHome").is_object(); }));
    const Json firstBoard = CloudSave("StorageHome")["tiles"];
    for (const char* move : {"Left", "Up", "Right", "Down", "Left", "Up", "Right", "Down"}) {
        Key(move);
        std::this_thread::sleep_for(300ms);
    }
    // The back button is the page's to answer first, so a slow page may miss one.
    ASSERT_TRUE(KeyUntil("Escape", [&] { return Events("GAME_EVENT_BRISKO_HOMEPAGE") == 2; }));

    // Sign in for today, in its column of the week.
    ASSERT_TRUE(TapUntil(360, 1238, [&] { return Events("GAME_EVENT_ENTER_TASK") >= 1; }));
    ASSERT_TRUE(TapUntil(478, 62, [&] { return Events("GAME_EVENT_ENTER_SIGNIN_BUTTON") >= 1; }));
    const std::time_t now = std::time(nullptr);
    const int weekday = std::gmtime(&now)->tm_wday;
    ASSERT_TRUE(TapUntil(89 + weekday * 90.2, 557, [&] { return !Player()["signIn"]["dates"].empty(); }));

    // One spin of the wheel.
    ScrollUp(15);
    const int spinCoins = Player()["spinCoins"].get<int>();
    ASSERT_TRUE(TapUntil(360, 565, [&] { return Player()["spins"].size() == 1; }));
    ASSERT_TRUE(Eventually([&] { return Events("GAME_EVENT_ROULETTE_WIN") == 1; }));
    const Json player = Player();
    EXPECT_EQ(player["spinCoins"].get<int>(),
              spinCoins - 1 +
                  (player["spins"][0]["AwardId"] == 7 ? player["spins"][0]["AwardCount"].get<int>() : 0));
    std::this_thread::sleep_for(4s);
    Tap(360, 829);  // the prize's OK
    std::this_thread::sleep_for(2s);
    Tap(665, 64);  // the wheel's close
    std::this_thread::sleep_for(1s);
    Key("Escape");  // for a prize that came without a dialog of its own

    // A message to support.
    ASSERT_TRUE(TapUntil(600, 1238, [&] { return Events("GAME_EVENT_ENTER_ME") >= 1; }));
    ASSERT_TRUE(TapUntil(187, 642, [&] { return Events("GAME_EVENT_ME_ENTER_CONTACTUS") >= 1; }));
    std::this_thread::sleep_for(1s);
    Tap(270, 1101);
    Type("Hello from a new player");
    Tap(603, 1095);
    ASSERT_TRUE(Eventually([&] { return Player()["supportChat"].size() == 1; }));
    EXPECT_EQ(Player()["supportChat"][0]["Message"], "Hello from a new player");
    Key("Escape");

    // Quit, and the game's moves have reached the cloud.
    EXPECT_EQ(StopApp(), 0);
    const Json kept = Player();
    const Json keptBoard = CloudSave("StorageHome")["tiles"];
    EXPECT_NE(keptBoard, firstBoard);

    // The next start asks nothing again, knows the player and plays the game from the device.
    ASSERT_NO_FATAL_FAILURE(StartApp());
    ASSERT_TRUE(Eventually([&] { return Events("GAME_EVENT_BRISKO_HOMEPAGE") == 3; }));
    EXPECT_EQ(Events("GAME_EVENT_FTE_PRIVACY_POP"), 1);
    EXPECT_EQ(Player()["id"], kept["id"]);
    EXPECT_EQ(Player()["coins"], kept["coins"]);
    EXPECT_EQ(Player()["signIn"], kept["signIn"]);
    // The first of "My games".
    ASSERT_TRUE(TapUntil(110, 270, [&] { return Events("GAME_EVENT_MYGAME_ENTER_GAME") == 1; }));
    ASSERT_TRUE(
        Eventually([&] { return Events("GAME_EVENT_ENTER_GAME_LOADING_PAGE_LOADING_SUCCESS") == 2; }));
    EXPECT_EQ(Events("GAME_EVENT_COPY_SUCCESS_DECOMPRESSION_SUCCESS"), 1);
    EXPECT_EQ(CloudSave("StorageHome")["tiles"], keptBoard);
    EXPECT_EQ(StopApp(), 0);
}

TEST_F(Journey, OnlyAVerboseAppAndItsWebEngineWriteToTheTerminal) {
    // A start, a game and a quit.
    ASSERT_NO_FATAL_FAILURE(StartApp(false));
    ASSERT_TRUE(TapUntil(360, 975, [&] { return Events("GAME_EVENT_FTE_PRIVACY_ACCEPT") == 1; }));
    ASSERT_TRUE(Eventually([&] { return Events("GAME_EVENT_BRISKO_HOMEPAGE") == 1; }));
    ASSERT_TRUE(TapUntil(638, 505, [&] { return Events("GAME_EVENT_ENTER_GAME") == 1; }));
    ASSERT_TRUE(
        Eventually([&] { return Events("GAME_EVENT_ENTER_GAME_LOADING_PAGE_LOADING_SUCCESS") == 1; }));
    ASSERT_TRUE(KeyUntil("Escape", [&] { return Events("GAME_EVENT_BRISKO_HOMEPAGE") == 2; }));
    EXPECT_EQ(StopApp(), 0);
    EXPECT_EQ(ReadFile(AppLog(1)).value_or("?"), "");

    ASSERT_NO_FATAL_FAILURE(StartApp(true));
    ASSERT_TRUE(Eventually([&] { return Events("GAME_EVENT_BRISKO_HOMEPAGE") == 3; }));
    ASSERT_TRUE(TapUntil(110, 270, [&] { return Events("GAME_EVENT_MYGAME_ENTER_GAME") == 1; }));
    ASSERT_TRUE(
        Eventually([&] { return Events("GAME_EVENT_ENTER_GAME_LOADING_PAGE_LOADING_SUCCESS") == 2; }));
    EXPECT_EQ(StopApp(), 0);
    const std::string said = ReadFile(AppLog(2)).value_or("");
    EXPECT_THAT(said, testing::HasSubstr("AdsManager is initialised"));
    EXPECT_THAT(said, testing::HasSubstr("XDG_RUNTIME_DIR not set"));
    EXPECT_THAT(said, testing::HasSubstr(":INFO:CONSOLE("));
    // Its word on a sandbox, which it gives only where it runs without one.
    if (::geteuid() == 0) {
        EXPECT_THAT(said, testing::HasSubstr("Sandboxing disabled by user."));
    }
}

}  // namespace
}  // namespace brisko
