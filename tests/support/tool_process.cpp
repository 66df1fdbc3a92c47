/*
 * Runs a child process whose standard input and output are one end of a socket pair, and exchanges
 * lines of JSON through the other. The constructor blocks until a whole line has come. Output is
 * gathered in output_ and never dropped, so Reports() parses the full history on each call.
 */
#include "tests/support/tool_process.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/files.h"

namespace brisko {

std::string ToolProcess::Tool(const std::string& name) {
    return fs::canonical(ProgramFolder() / "../resources").parent_path() / "tools" / name;
}

ToolProcess::ToolProcess(std::vector<std::string> arguments, const std::string& hint) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int ends[2];
    // Copies made by dup2 lose the close-on-exec flag, so the child keeps its standard streams and
    // no other descriptor of the pair.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::runtime_error("no socket pair");
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    ::posix_spawnp(&process_, argv[0], &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    channel_ = ends[0];

    while (output_.find('\n') == output_.npos) {
        if (!Receive(0)) throw std::runtime_error(hint);
    }
}

ToolProcess::~ToolProcess() {
    ::shutdown(channel_, SHUT_WR);
    ::waitpid(process_, nullptr, 0);
    ::close(channel_);
}

void ToolProcess::Command(const std::string& name, const Json& value) {
    const std::string line = JsonText(Json::object({{name, value}})) + '\n';
    // MSG_NOSIGNAL makes a closed peer an error here, where SIGPIPE would end the test run.
    if (::send(channel_, line.data(), line.size(), MSG_NOSIGNAL) != std::ssize(line))
        throw std::runtime_error("the tool has ended");
}

std::vector<Json> ToolProcess::Reports(const std::string& kind) {
    while (Receive(MSG_DONTWAIT)) continue;
    std::vector<Json> reports;
    for (const std::string& line : Split(output_, '\n')) {
        // A last line that is still cut short does not parse; a later call finds it whole.
        if (const auto report = ParseJson(line); report && report->contains(kind))
            reports.push_back(report->at(kind));
    }
    return reports;
}

// False at the end of the stream, on an error, or when MSG_DONTWAIT finds nothing waiting.
bool ToolProcess::Receive(int flags) {
    char buffer[4096];
    const ssize_t count = ::recv(channel_, buffer, sizeof buffer, flags);
    if (count > 0) output_.append(buffer, count);
    return count > 0;
}

}  // namespace brisko
