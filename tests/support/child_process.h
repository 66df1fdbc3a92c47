// Other programs, run from a test or a bench as a user would run them: the app, its server, a display.
#pragma once

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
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

// The files of /proc claim a size of 0, so they are read to their end; empty once the process has gone.
inline std::string ReadProc(pid_t pid, std::string_view file) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + std::string(file), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The fields of /proc/PID/stat after the name: state, parent, process group and on; none once it has gone.
inline std::vector<std::string> StatFields(pid_t pid) {
    const std::string stat = ReadProc(pid, "stat");
    // "pid (name) state ppid ...", where the name may hold blanks and parentheses.
    const size_t nameEnd = stat.rfind(')');
    if (nameEnd == stat.npos || nameEnd + 2 >= stat.size()) return {};
    return Split(stat.substr(nameEnd + 2), ' ');
}

// The parent of a process, and its command line with blanks between the arguments; 0 and empty once it
// has gone.
inline pid_t ParentOf(pid_t pid) {
    const auto fields = StatFields(pid);
    return fields.size() > 1 ? ParseNumber<pid_t>(fields[1]).value_or(0) : 0;
}
inline std::string CommandLineOf(pid_t pid) {
    std::string line = ReadProc(pid, "cmdline");
    std::ranges::replace(line, '\0', ' ');
    return std::string(Trim(line));
}

// Every process there is now.
inline std::vector<pid_t> Processes() {
    std::vector<pid_t> all;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator("/proc", ignored)) {
        if (const auto pid = ParseNumber<pid_t>(entry.path().filename().string())) all.push_back(*pid);
    }
    return all;
}

// The processes below `ancestor`, at any depth.
inline std::vector<pid_t> DescendantsOf(pid_t ancestor) {
    std::vector<std::pair<pid_t, pid_t>> parents;
    for (const pid_t pid : Processes()) parents.emplace_back(pid, ParentOf(pid));
    std::vector<pid_t> below{ancestor};
    for (size_t next = 0; next < below.size(); ++next) {
        for (const auto& [pid, parent] : parents) {
            if (parent == below[next]) below.push_back(pid);
        }
    }
    below.erase(below.begin());
    return below;
}

// The web engine's page processes below `ancestor`, which has started the engine.
inline std::vector<pid_t> PageProcessesBelow(pid_t ancestor) {
    std::vector<pid_t> pages;
    for (const pid_t pid : DescendantsOf(ancestor)) {
        if (CommandLineOf(pid).find("--type=renderer") != std::string::npos) pages.push_back(pid);
    }
    return pages;
}

// An X server of its own, so that no other program's window lies over the ones it shows.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const fs::path& log) {
        int pipe[2];
        if (::pipe(pipe) != 0) return;
        server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(pipe[1]), "-screen",
                                                 "0", "1000x1400x24", "-nolisten", "tcp"},
                        log);
        ::close(pipe[1]);
        char number[16] = {};
        const ssize_t count = ::read(pipe[0], number, sizeof number - 1);
        ::close(pipe[0]);
        if (const auto display = ParseNumber<int>(std::string_view(number, std::max<ssize_t>(count, 0))))
            name_ = ":" + std::to_string(*display);
    }

    // Such as ":3"; empty when the server did not start, whose output then says why.
    const std::string& Name() const { return name_; }
    std::string Output() const { return server_ ? server_->Output() : "there is no pipe for Xvfb"; }

private:
    std::optional<ChildProcess> server_;
    std::string name_;
};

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
