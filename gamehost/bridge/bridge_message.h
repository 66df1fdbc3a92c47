// One call from a game's page: "scheme://command?key=value&key=value".
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace brisko {

struct BridgeMessage {
    // Takes any text; nothing unless it has a scheme and a command. Arguments are decoded as those of a
    // form are, and the last of a repeated key holds.
    static std::optional<BridgeMessage> Parse(std::string_view url);

    std::optional<std::string> Arg(std::string_view key) const;

    std::string RawMessage;
    // Names the calling game.
    std::string Scheme;
    // The command.
    std::string Path;
    std::map<std::string, std::string, std::less<>> Args;
    // Expires when the visit that sent it ends, so that a late reply never reaches another page.
    std::weak_ptr<void> visit;
};

}  // namespace brisko
