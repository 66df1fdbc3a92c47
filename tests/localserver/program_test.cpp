/*
 * Runs the built server binary as a child process and checks what it prints and how it exits.
 * ServerProgram starts it through a shell pipe, reads the pid from the first line, and after that
 * hands out the server's output line by line. Wait or Terminate then closes the pipe and leaves
 * the object spent.
 */
#include <csignal>
#include <cstdio>

#include <fmt/format.h>
#include <sys/wait.h>

#include "proto/others.pb.h"
#include "tests/localserver/api_test.h"

namespace brisko {
namespace {

class ServerProgram {
public:
    // The shell prints its own pid and then execs the server, which keeps that pid, so SIGTERM
    // reaches the server and not a shell. output_ must stay declared before pid_, because ReadLine
    // needs it here.
    explicit ServerProgram(const std::string& arguments)
        : output_(popen(fmt::format("echo $$; cd /; exec '{}/brisko-server' {} 2>&1",
                                    ProgramFolder().string(), arguments)
                            .c_str(),
                        "r")),
          pid_(std::stoi(ReadLine())) {}
    ~ServerProgram() {
        if (output_) Terminate();
    }

    std::string ReadLine() {
        char line[512] = "";
        return std::string(std::fgets(line, sizeof line, output_) ? Trim(line) : "");
    }

    // These give the wait status.
    int Wait() { return pclose(std::exchange(output_, nullptr)); }
    int Terminate() {
        kill(pid_, SIGTERM);
        return Wait();
    }

private:
    FILE* output_;
    pid_t pid_;
};

using ServerProgramTest = ApiTest;

TEST_F(ServerProgramTest, PrintsItsAddressServesItsDataFolderAndStopsCleanly) {
    temp.Write("own/config/config_default_game.json", "mine");
    ServerProgram program("--port 0 --data-dir " + (temp / "own").string());
    url = program.ReadLine();
    ASSERT_THAT(url, testing::MatchesRegex("http://127.0.0.1:[0-9]+"));

    EXPECT_EQ(Ask<pb::SGetConfig>(Make<pb::CGetConfig>(R"({"Route":"config_default_game"})")).config().json(),
              "mine");
    EXPECT_TRUE(fs::exists(temp / fmt::format("own/players/{}.json", LogIn().player_id())));
    EXPECT_EQ(program.Terminate(), 0);
}

TEST_F(ServerProgramTest, BadInputEndsItWithOneLine) {
    // The last case asks for the port that the fixture's server already holds.
    const std::pair<std::string, std::string> cases[] = {
        {"--port 70000", "--port needs a number"},
        {"--fast", "unknown argument --fast"},
        {"--port 0 --data-dir /dev/null/x", "can't write to /dev/null/x"},
        {fmt::format("--port {} --data-dir {}", server.Port(), (temp / "own").string()),
         "cannot listen on port"}};
    for (const auto& [arguments, complaint] : cases) {
        ServerProgram program(arguments);
        ASSERT_THAT(program.ReadLine(), testing::StartsWith("brisko-server: " + complaint));
        // At the end of the output fgets gives null and ReadLine an empty string.
        EXPECT_EQ(program.ReadLine(), "");
        const int status = program.Wait();
        EXPECT_EQ(WEXITSTATUS(status), 1);
    }
}

}  // namespace
}  // namespace brisko
