/*
 * Cuts a game's URL into scheme, command and arguments for Arg to look up. It leaves visit empty,
 * so a message counts as expired until its visit is set.
 */
#include "gamehost/bridge/bridge_message.h"

#include "platform/text/url.h"

namespace brisko {

std::optional<BridgeMessage> BridgeMessage::Parse(std::string_view url) {
    const size_t schemeEnd = url.find_first_of(":/?#");
    if (schemeEnd == 0 || schemeEnd == url.npos || !url.substr(schemeEnd).starts_with("://"))
        return std::nullopt;

    // There is no fragment: a "#" that a game left unescaped in its save must not cut the save short.
    const std::string_view rest = url.substr(schemeEnd + 3);
    const size_t queryStart = rest.find('?');
    std::string_view path = rest.substr(0, queryStart);
    if (path.ends_with('/')) path.remove_suffix(1);
    if (path.empty()) return std::nullopt;

    BridgeMessage message{std::string(url), std::string(url.substr(0, schemeEnd)), std::string(path)};
    if (queryStart != rest.npos) {
        for (auto& [key, value] : ParseQuery(rest.substr(queryStart + 1)))
            message.Args[key] = std::move(value);
    }
    return message;
}

std::optional<std::string> BridgeMessage::Arg(std::string_view key) const {
    const auto found = Args.find(key);
    return found == Args.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace brisko
