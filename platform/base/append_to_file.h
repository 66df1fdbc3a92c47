// Writing a file that arrives in pieces.
#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace brisko {

// Creates the file when it is missing, but not its folder. Gives the error, if any.
[[nodiscard]] std::error_code AppendToFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace brisko
