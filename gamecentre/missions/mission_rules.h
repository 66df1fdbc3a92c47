// What the numbers of a mission and of its table row mean.
#pragma once

#include <cstdint>
#include <string_view>

#include "gamecentre/tables/mission_config.h"

namespace brisko {

using MissionRow = Config::Misson::Mission;

// What counts as progress.
enum class MissionType { PassLevel = 1, PlayTime, UseBoost, WatchVideo, CostCurrency, CostCoins, SignIn };

namespace MissionStatus {

inline constexpr uint32_t kOpen = 0;
inline constexpr uint32_t kCompleted = 1;
inline constexpr uint32_t kRewarded = 2;

}  // namespace MissionStatus

// Any other category is a weekly one.
inline constexpr uint32_t kDailyCategory = 0;
inline constexpr uint32_t kWeeklyCategory = 1;

// The first row of that mission. Null when there is none, or when its target is no number.
const MissionRow* FindMissionRow(std::string_view missionId);
int TargetOf(const MissionRow& row);
inline MissionType TypeOf(const MissionRow& row) { return static_cast<MissionType>(row.type); }
inline uint32_t CategoryOf(const MissionRow& row) { return static_cast<uint32_t>(row.category); }

}  // namespace brisko
