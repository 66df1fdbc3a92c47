// The segmentation request. What an answer says of the player goes into the cloud save and to analytics.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "proto/remote_config.pb.h"
#include "protocol/messages.h"

namespace brisko::UserGroupConfigManager {

// The response is null after a failure.
using Callback = std::function<void(const pb::SGetSegmentationConfig*)>;
using WantedGroups = std::vector<std::pair<std::string, uint32_t>>;

// Asks for the player's own group in each module.
void Request(const std::vector<std::string>& configNames, Callback callback, bool onlyGroupConfig = false);

// Asks for a given group in each module. With none, nothing is sent and the callback never runs.
void Request(const WantedGroups& configs, Callback callback, bool onlyGroupConfig = false);

}  // namespace brisko::UserGroupConfigManager
