/*
 * Finds a mission's table row by a linear search and reads its target out of the text field param.
 */
#include "gamecentre/missions/mission_rules.h"

#include <algorithm>

#include "platform/base/text.h"

namespace brisko {

const MissionRow* FindMissionRow(std::string_view missionId) {
    const auto& rows = Config::Misson::MissionConfigManager::Instance().MissionList;
    const auto row = std::ranges::find(rows, missionId, &MissionRow::missionId);
    return row != rows.end() && ParseNumber<int>(row->param) ? &*row : nullptr;
}

// Falls back to 0 when param doesn't parse; a row from FindMissionRow has already passed that
// parse.
int TargetOf(const MissionRow& row) { return ParseNumber<int>(row.param).value_or(0); }

}  // namespace brisko
