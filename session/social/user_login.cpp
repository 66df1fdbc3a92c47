/*
 * Builds log texts for SDK errors and plugin descriptions, and turns a list of text fields into a
 * UserInfo. Decode accepts a short list, whose absent fields stay at their defaults, but is strict
 * about the status, which must be a number if present.
 */
#include "session/social/user_login.h"

#include <stdexcept>

#include "framework/core/debug_util.h"
#include "platform/base/text.h"
#include "session/social/banner.h"

namespace brisko::Adaptix {

std::string SDKError::ToString() const {
    return fmt::format("[SDKPluginError err({0}), channelErrno({1}), errmsg({2})]", err, channelErrno,
                       errmsg);
}

std::string PluginDefine::ToString() const {
    // The id is an SDK's key or app token.
    return fmt::format("[PluginDefine pluginId({0}), pluginType({1}), pluginVersion({2}))]",
                       m_PluginParam.empty() ? "" : "***", m_PluginName, m_PluginVersion);
}

std::optional<UserInfo> UserInfo::Decode(std::span<const std::string> parts, size_t startIndex) {
    if (parts.empty()) return std::nullopt;
    // A startIndex past the end leaves an empty span, so the result is then a default user and not
    // nullopt. With startIndex 2, the user id is the third part and the status the seventh.
    parts = parts.subspan(std::min(startIndex, parts.size()));
    const auto part = [&](size_t index) { return index < parts.size() ? parts[index] : std::string(); };

    UserInfo user{.userId = part(0), .userName = part(1), .userToken = part(2), .email = part(3)};
    if (parts.size() > 4) {
        const auto status = ParseNumber<int>(parts[4]);
        if (!status) throw std::invalid_argument("the login status is not a number");
        user.status = *status;
    }
    if (parts.size() > 5) {
        for (const std::string& piece : Split(parts[5], ',')) {
            // A bad number is logged and skipped while the others are kept: "1,x,3" gives 1 and 3.
            if (const auto permission = ParseNumber<int>(piece)) {
                user.userPermissions.push_back(*permission);
            } else {
                DebugUtil::LogError(
                    Banner("error", "UserInfo.Create ----> {0} is not a valid permission number:{1}"), piece,
                    "not a whole number");
            }
        }
    }
    return user;
}

}  // namespace brisko::Adaptix
