/*
 * Stamps messages with the local time and passes them to a single replaceable sink. A mutex guards
 * the sink, and an atomic flag beside it lets Write return without locking while none is set.
 */
#include "platform/base/log.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>

#include <fmt/chrono.h>

namespace brisko::Logging {
namespace {

std::mutex sinkMutex;
Sink currentSink;
std::atomic<bool> hasSink = false;

}  // namespace

void SetSink(Sink sink) {
    std::scoped_lock lock(sinkMutex);
    currentSink = std::move(sink);
    hasSink = static_cast<bool>(currentSink);
}

bool IsOn() { return hasSink; }

void Write(LogLevel level, std::string_view message) {
    if (!IsOn()) return;
    std::scoped_lock lock(sinkMutex);
    // The sink is tested again, as it may have been cleared since the flag was read. It runs under
    // the lock, so calls never overlap, and a sink must not call Write or SetSink itself.
    if (currentSink) currentSink(level, Line(message));
}

std::string Line(std::string_view message) {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto millisecond = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    return fmt::format("{:%H:%M:%S}.{:03} {}", fmt::localtime(system_clock::to_time_t(now)), millisecond,
                       message);
}

void StandardErrorSink(LogLevel level, const std::string& line) {
    constexpr const char* kSuffixes[] = {"", " [warning]", " [error]"};
    // The level is the index, so the suffixes must keep the order of LogLevel.
    std::fprintf(stderr, "%s%s\n", line.c_str(), kSuffixes[static_cast<int>(level)]);
}

}  // namespace brisko::Logging
