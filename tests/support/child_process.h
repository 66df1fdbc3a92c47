// Other programs, run from a test or a bench as a user would run them: the app, its server, a display.
#pragma once

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/files.h"
#include "platform/base/text.h"

namespace brisko {

// Runs until it is stopped, its output and errors in a file that it empties first.
class ChildProcess {
public:
    ChildProcess(std::vector<std::string> command, const fs::path& output,
                 std::vector<std::string> environment = {})
        : output_(output) {
        const int file = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        started_ = std::chrono::system_clock::now();
        pid_ = ::fork();
        if (pid_ != 0) {
            ::close(file);
            return;
        }
        ::dup2(file, STDOUT_FILENO);
        ::dup2(file, STDERR_FILENO);
        for (const std::string& setting : environment) ::putenv(::strdup(setting.c_str()));
        std::vector<char*> arguments;
        for (std::string& argument : command) arguments.push_back(argument.data());
        arguments.push_back(nullptr);
        ::execvp(arguments[0], arguments.data());
        ::_exit(127);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() { Stop(); }

    // SIGTERM, then the exit status, or 128 and the signal. A program that takes longer than `limit` is
    // killed, and gives -1.
    int Stop(std::chrono::milliseconds limit = std::chrono::seconds(30)) {
        if (pid_ <= 0) return status_;
        ::kill(pid_, SIGTERM);
        for (auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
        return status_ = -1;
    }

    pid_t Pid() const { return pid_; }
    std::chrono::system_clock::time_point Started() const { return started_; }
    std::string Output() const { return ReadFile(output_).value_or(""); }

private:
    fs::path output_;
    pid_t pid_ = -1;
    int status_ = -1;
    std::chrono::system_clock::time_point started_;
};

// What a shell command prints.
inline std::string CommandOutput(const std::string& command) {
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
        ::pclose(pipe);
    }
    return output;
}

// The parent of a process, and its command line with blanks between the arguments; 0 and empty once it
// has gone.
inline pid_t ParentOf(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    const std::string stat(std::istreambuf_iterator<char>(file), {});
    // "pid (name) state ppid ...", where the name may hold blanks and parentheses.
    const size_t nameEnd = stat.rfind(')');
    if (nameEnd == stat.npos || nameEnd + 2 >= stat.size()) return 0;
    const auto fields = Split(stat.substr(nameEnd + 2), ' ');
    return fields.size() > 1 ? ParseNumber<pid_t>(fields[1]).value_or(0) : 0;
}
inline std::string CommandLineOf(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
    std::string line(std::istreambuf_iterator<char>(file), {});
    std::ranges::replace(line, '\0', ' ');
    return line;
}

// The web engine's page processes below `ancestor`, which has started the engine: their parent is the
// engine's own process, a child of `ancestor`.
inline std::vector<pid_t> PageProcessesBelow(pid_t ancestor) {
    std::vector<pid_t> all;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        if (const auto pid = ParseNumber<pid_t>(entry.path().filename().string())) all.push_back(*pid);
    }
    std::vector<pid_t> pages;
    for (const pid_t pid : all) {
        if (ParentOf(ParentOf(pid)) == ancestor &&
            CommandLineOf(pid).find("--type=renderer") != std::string::npos)
            pages.push_back(pid);
    }
    return pages;
}

// Polls real time, since the work is another process's.
inline bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit,
                    std::chrono::milliseconds step = std::chrono::milliseconds(200)) {
    for (const auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;) {
        if (done()) return true;
        std::this_thread::sleep_for(step);
    }
    return done();
}

}  // namespace brisko
