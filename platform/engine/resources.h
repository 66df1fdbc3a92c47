// The files packaged with the app, by resource path: "Settings/ConfigurationController.json".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/files.h"

namespace brisko::Resources {

// The folders searched, in order. They are found from the program, not from the working folder.
std::vector<fs::path> Roots();

// The file or folder at `path`; nothing when it is missing or the path would leave the package.
std::optional<fs::path> Find(std::string_view path);

std::optional<std::string> Read(std::string_view path);

}  // namespace brisko::Resources
