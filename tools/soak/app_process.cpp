/*
 * Starts the app by fork and exec in a process group whose id is the app's pid, then watches,
 * measures, steers and ends it. How the app ended is held in status_: Running() and Kill() fill it
 * when they collect the exit, and Ended(), Crashed() and Quit() read it. Helpers are found by
 * scanning the system's processes for that group, so they can be counted, measured and ended even
 * after the app itself has gone. LeftBehind() therefore belongs after the app's end, as it kills
 * every member it still finds.
 */
#include "tools/soak/app_process.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/text.h"
#include "tests/support/child_process.h"

namespace brisko::soak {
namespace {

using namespace std::chrono_literals;

// The process group of a process; nothing once it has gone.
std::optional<pid_t> GroupOf(pid_t pid) {
    const auto fields = StatFields(pid);
    // A zombie counts as gone: it has ended and only waits to be collected, so it must not show up
    // as left behind.
    if (fields.size() < 3 || fields[0] == "Z") return std::nullopt;
    return ParseNumber<pid_t>(fields[2]);
}

}  // namespace

AppProcess::AppProcess(const Options& options) {
    std::vector<std::string> arguments = {options.program.string(),      "--data-dir",
                                          options.dataFolder.string(),   "--settings",
                                          options.settingsFile.string(), "--verbose"};
    // These pointers lead into the strings of `arguments`, which must stay unchanged until execv;
    // the null at the end is how execv finds the last one.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    // Opened before the fork, since only the simplest calls are safe in the child of a threaded process.
    const int input = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    // Appending keeps the output of earlier starts in the same log. The close-on-exec flag isn't
    // carried over by dup2, so the app keeps 0, 1 and 2 but not these two descriptors.
    const int output = ::open(options.log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (input < 0 || output < 0) throw std::runtime_error("can't open the app's log " + options.log.string());
    pid_ = ::fork();
    if (pid_ == 0) {
        // A group of its own, so that its helpers can be counted; and it ends with the soak, however that
        // ends.
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::dup2(input, 0);
        ::dup2(output, 1);
        ::dup2(output, 2);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(input);
    ::close(output);
    // Only a failed fork shows here. If the program can't be executed, the child ends with 127,
    // and Ended() later gives "exit 127".
    if (pid_ < 0) throw std::runtime_error(fmt::format("can't start {}: {}", argv[0], std::strerror(errno)));
    // Here too, so that the group exists before anything is sent to it.
    ::setpgid(pid_, pid_);
}

AppProcess::~AppProcess() {
    if (Running()) Kill();
    std::ignore = LeftBehind(0ms);
}

bool AppProcess::Running() {
    // An exit can be collected only once. Without this return, a later waitpid would fail and the
    // ended app would be taken for running.
    if (status_) return false;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) != pid_) return true;
    status_ = status;
    return false;
}

std::string AppProcess::Ended() const {
    // This is only as fresh as the last Running(), Kill() or Quit(), since nothing is asked of the
    // system here.
    if (!status_) return "running";
    if (WIFSIGNALED(*status_))
        return fmt::format("signal {} ({})", WTERMSIG(*status_), strsignal(WTERMSIG(*status_)));
    return fmt::format("exit {}", WEXITSTATUS(*status_));
}

bool AppProcess::Crashed() const {
    // SIGKILL is left out because Kill() sends it; a segmentation fault or "exit 1" counts.
    return status_ && (WIFSIGNALED(*status_) ? WTERMSIG(*status_) != SIGKILL : WEXITSTATUS(*status_) != 0);
}

void AppProcess::Kill() {
    // Once the exit has been collected, the pid may belong to another process, so nothing may be
    // sent to it.
    if (!Running()) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    status_ = status;
}

bool AppProcess::Quit(std::chrono::milliseconds limit) {
    if (!Running()) return false;
    ::kill(pid_, SIGTERM);
    // The loop ends only when Running() has stored the exit, so status_ can be read below it.
    for (const auto giveUp = std::chrono::steady_clock::now() + limit; Running();) {
        if (std::chrono::steady_clock::now() > giveUp) {
            Kill();
            return false;
        }
        std::this_thread::sleep_for(20ms);
    }
    return WIFEXITED(*status_) && WEXITSTATUS(*status_) == 0;
}

std::vector<pid_t> AppProcess::Group() const {
    std::vector<pid_t> members;
    for (const pid_t pid : Processes()) {
        if (GroupOf(pid) == pid_) members.push_back(pid);
    }
    return members;
}

std::vector<std::string> AppProcess::LeftBehind(std::chrono::milliseconds grace) {
    const auto giveUp = std::chrono::steady_clock::now() + grace;
    while (!Group().empty() && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(50ms);
    std::vector<std::string> left;
    for (const pid_t pid : Group()) {
        left.push_back(fmt::format("{} {}", pid, CommandLineOf(pid)));
        ::kill(pid, SIGKILL);
    }
    return left;
}

double AppProcess::MemoryOf(pid_t pid) {
    double kilobytes = 0;
    std::ifstream rollup(fmt::format("/proc/{}/smaps_rollup", pid));
    for (std::string line; std::getline(rollup, line);) {
        // The colon keeps out the detail lines such as "Pss_Anon:". A value of 2048 kB comes out
        // as 2 MB; a process that has gone has no lines and gives 0.
        if (line.starts_with("Pss:"))
            kilobytes += ParseNumber<double>(line.substr(4, line.find("kB") - 4)).value_or(0);
    }
    return kilobytes / 1024;
}

double AppProcess::MemoryMegabytes() const {
    double megabytes = 0;
    for (const pid_t pid : Group()) megabytes += MemoryOf(pid);
    return megabytes;
}

double AppProcess::OwnMemoryMegabytes() const { return MemoryOf(pid_); }

void AppProcess::PressKey(const std::string& key) const {
    // With no visible window, xargs -r runs nothing and the key is lost without a word, so callers
    // press repeatedly.
    std::ignore = std::system(fmt::format("xdotool search --pid {} --onlyvisible 2>/dev/null | head -n 1 | "
                                          "xargs -r -I{{}} xdotool key --window {{}} {} 2>/dev/null",
                                          pid_, key)
                                  .c_str());
}

void AppProcess::Click(int x, int y) const {
    std::ignore =
        std::system(fmt::format("xdotool search --pid {} --onlyvisible 2>/dev/null | head -n 1 | "
                                "xargs -r -I{{}} xdotool mousemove --window {{}} {} {} click 1 2>/dev/null",
                                pid_, x, y)
                        .c_str());
}

}  // namespace brisko::soak
