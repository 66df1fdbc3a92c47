// The soak's scenarios. Each takes the command line's arguments and gives the exit status.
#pragma once

#include <string_view>
#include <vector>

#include "platform/base/text.h"
#include "tools/soak/world.h"

namespace brisko::soak {

int Kills(const std::vector<std::string_view>& arguments);
int Backend(const std::vector<std::string_view>& arguments);
int FullDisk(const std::vector<std::string_view>& arguments);
int Launches(const std::vector<std::string_view>& arguments);

}  // namespace brisko::soak
