// The log's sink, silent until one is set, and the barrier that keeps exceptions out of event loops.
// Layers above the framework write through DebugUtil.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace brisko {

enum class LogLevel { Log, Warning, Error };

namespace Logging {

using Sink = std::function<void(LogLevel level, const std::string& line)>;

// All of these are safe on any thread.
void SetSink(Sink sink);
bool IsOn();
void Write(LogLevel level, std::string_view message);

// "HH:mm:ss.fff message", in local time.
std::string Line(std::string_view message);

void StandardErrorSink(LogLevel level, const std::string& line);

}  // namespace Logging

// Runs `work`; an exception is logged instead of passed on. Tells whether it ran to its end.
template <class Work>
bool Contain(Work&& work) noexcept {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Logging::Write(LogLevel::Error, std::string("Unhandled exception: ") + error.what());
    } catch (...) {
        Logging::Write(LogLevel::Error, "Unhandled exception");
    }
    return false;
}

}  // namespace brisko
