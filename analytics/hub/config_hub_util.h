// Small things that the hub and its modules share.
#pragma once

#include <string>
#include <string_view>

#include "framework/core/debug_util.h"

namespace brisko::ConfigHubUtil {

constexpr int kDefaultGroupId = 0;
constexpr int kNoGroup = -1;

template <class... Args>
void L(fmt::format_string<Args...> format, Args&&... args) {
    DebugUtil::Log("ConfigHub -> " + fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void E(fmt::format_string<Args...> format, Args&&... args) {
    DebugUtil::LogError("ConfigHub -> " + fmt::format(format, std::forward<Args>(args)...));
}

inline std::string GetCacheModuleKey(const std::string& guid) { return "ConfigHub_" + guid; }

constexpr int GetCurrentVersion(int /*versionIOS*/, int versionAndroid) { return versionAndroid; }

// Cuts a text to the 200 characters that a debug panel shows.
inline std::string DebugString(std::string_view text) {
    constexpr int kLimit = 200;
    int characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool beginsCharacter = (text[i] & 0xC0) != 0x80;
        if (beginsCharacter && ++characters > kLimit) return std::string(text.substr(0, i)) + "...";
    }
    return std::string(text);
}

}  // namespace brisko::ConfigHubUtil
