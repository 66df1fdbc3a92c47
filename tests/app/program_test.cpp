#include <cstdio>

#include <fmt/format.h>
#include <sys/wait.h>

#include "tests/support/engine_test.h"

namespace brisko {
namespace {

using Program = EngineTest;

TEST_F(Program, BadInputEndsItWithOneClearLine) {
    temp.Write("broken.json", "{");
    temp.Write("release.json",
               R"({"version":0,"API_Server_URL_Release":"https://api.example",)"
               R"("API_Server_Secret_Release":"secret","Res_Server_URL_Release":"https://cdn.example/"})");
    const std::pair<const char*, const char*> cases[] = {
        {"brisko --frobnicate", "unknown argument --frobnicate"},
        {"brisko --data-dir", "--data-dir needs a value"},
        {"brisko --data-dir fresh --settings missing.json", "can't read the settings file missing.json"},
        {"brisko --data-dir fresh --settings broken.json", "broken.json is not a JSON object"},
        {"brisko --data-dir fresh --settings release.json", "StorageCipherKey"},
        {"brisko --data-dir broken.json/below", "can't write to the data folder"},
        // The fixture's engine is the first instance.
        {"brisko --data-dir data", "another instance is using the data folder"},
        {"DISPLAY= WAYLAND_DISPLAY= QT_QPA_PLATFORM= brisko", "there is no display"},
    };
    // The one line is what counts here. Under the sanitizer a Qt plug-in that is unloaded at exit
    // would add its report of a leak, which no suppression can name.
    for (const auto& [command, explanation] : cases) {
        const int status = std::system(fmt::format("cd '{}' && PATH='{}' && XDG_RUNTIME_DIR=$PWD "
                                                   "ASAN_OPTIONS=detect_leaks=0 {} 2>errors",
                                                   temp.Path().string(), ProgramFolder().string(), command)
                                           .c_str());
        const std::string errors = ReadFile(temp / "errors").value();
        EXPECT_EQ(WEXITSTATUS(status), 1) << command;
        EXPECT_THAT(errors, testing::StartsWith("brisko: ")) << command;
        EXPECT_THAT(errors, testing::HasSubstr(explanation));
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    }
}

}  // namespace
}  // namespace brisko
