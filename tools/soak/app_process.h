// The real app as a child process, in a process group of its own: started, watched, killed, asked to quit.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "platform/base/files.h"

namespace brisko::soak {

class AppProcess {
public:
    struct Options {
        fs::path program;
        fs::path dataFolder;
        fs::path settingsFile;
        fs::path log;  // Standard output and error, appended.
    };

    explicit AppProcess(const Options& options);
    AppProcess(const AppProcess&) = delete;
    // Ends whatever is left of the group.
    ~AppProcess();

    pid_t Pid() const { return pid_; }
    // False once the app has ended; then Ended() tells how.
    bool Running();
    // "exit 0", "signal 9", ...
    std::string Ended() const;
    bool Crashed() const;

    // SIGKILL to the app alone, as a power cut would; its helpers are left to notice.
    void Kill();
    // SIGTERM. True if the app ended cleanly within `limit`; a hung one is killed.
    bool Quit(std::chrono::milliseconds limit);
    // The processes of the group that are still alive `grace` after the app has ended. Ends them.
    std::vector<std::string> LeftBehind(std::chrono::milliseconds grace);

    // The proportional memory of the app and its helpers, or of the app alone.
    double MemoryMegabytes() const;
    double OwnMemoryMegabytes() const;
    // Presses a key in the app's window, or clicks at a point of it, with xdotool.
    void PressKey(const std::string& key) const;
    void Click(int x, int y) const;
    // Its processes, helpers included.
    size_t ProcessCount() const { return Group().size(); }

private:
    std::vector<pid_t> Group() const;
    static double MemoryOf(pid_t pid);

    pid_t pid_ = -1;
    std::optional<int> status_;
};

}  // namespace brisko::soak
