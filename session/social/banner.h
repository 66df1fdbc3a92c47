// The frame that makes a line of the plug-in layer stand out in the log.
#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

namespace brisko::Adaptix {

// `level` is "log", "warning" or "error".
inline std::string Banner(std::string_view level, std::string_view text) {
    return fmt::format("{0}\n{0}\n      [Adaptix {1}]      {2}\n{0}\n{0}\n", std::string(49, '*'), level,
                       text);
}

}  // namespace brisko::Adaptix
