// The logging facade. Silent, and nearly free, unless the program was started with --verbose.
#pragma once

#include <source_location>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "platform/base/log.h"

namespace brisko {

class Node;

// Names the module that a declaration belongs to.
struct DebugLogModuleFlag {
    const std::string_view ModuleFlag;
};

// Each takes a format text with arguments ("Loaded {0} items"), or a single value. Safe on any thread.
// Never pass a token, a key or a save.
class DebugUtil {
public:
    static void Log(const auto& message, const auto&... args) { Write(LogLevel::Log, message, args...); }
    static void LogWarning(const auto& message, const auto&... args) {
        Write(LogLevel::Warning, message, args...);
    }
    static void LogError(const auto& message, const auto&... args) {
        Write(LogLevel::Error, message, args...);
    }
    static void LogPjTransTip(const auto& message, const auto&... args) { Log(message, args...); }

    using Caller = std::source_location;
    static void LogG(std::string_view message, Caller caller = Caller::current()) {
        LogFrom(caller, message);
    }
    static void LogP(std::string_view message, Caller caller = Caller::current()) {
        LogFrom(caller, message);
    }
    static void LogY(std::string_view message, Caller caller = Caller::current()) {
        LogFrom(caller, message);
    }

    // These two only report: they never stop or unwind the caller.
    static void Assert(bool test, std::string_view message) {
        if (!test) LogError(message);
    }
    static void ThrowException(const auto& message, const auto&... args) { LogError(message, args...); }

    // Only an editor has materials to mend.
    static void FixMaterialInEditor(const Node&) {}

    static std::string GetLogString(const auto& message, const auto&... args) {
        return Logging::Line(Format(message, args...));
    }

private:
    static void Write(LogLevel level, const auto& message, const auto&... args) {
        if (Logging::IsOn()) Logging::Write(level, Format(message, args...));
    }

    static void LogFrom(Caller caller, std::string_view message) {
        Log("[{}] {}", caller.function_name(), message);
    }

    template <class Message, class... Args>
    static std::string Format(const Message& message, const Args&... args) {
        if constexpr (std::is_base_of_v<std::exception, Message>) {
            return message.what();
        } else if constexpr (std::is_convertible_v<Message, std::string_view> && sizeof...(Args) == 0) {
            return std::string(message);
        } else if constexpr (sizeof...(Args) == 0) {
            return fmt::to_string(message);
        } else {
            return FormatLeniently(message, fmt::make_format_args(args...));
        }
    }

    // A format text that does not fit its arguments is logged as it stands.
    static std::string FormatLeniently(std::string_view format, fmt::format_args args) {
        try {
            return fmt::vformat(format, args);
        } catch (const fmt::format_error&) {
            return std::string(format);
        }
    }
};

}  // namespace brisko
