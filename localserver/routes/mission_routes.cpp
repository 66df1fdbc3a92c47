// Daily and weekly missions. The app counts the progress; the server keeps the statuses and pays.
#include "localserver/api/route.h"
#include "proto/mission.pb.h"
#include "protocol/map_field.h"

namespace brisko {
namespace {

// kOpen has to stay zero, because a mission without a stored status gets a zero entry when
// StatusOf looks it up.
enum Status : uint32_t { kOpen, kCompleted, kRewarded };

// The statuses of the running day or week. Cycles count from 1, since the app's stored one starts at 0.
Player::Missions& Period(Call& call, bool weekly) {
    Player::Missions& period = weekly ? call.player.weekly : call.player.daily;
    const auto cycle = static_cast<uint32_t>((weekly ? WeekOf(call.today) : call.today) + 1);
    // No timer resets the missions. The first access in a new day or week finds another cycle
    // number and replaces the record, which empties its statuses.
    if (period.cycle != cycle) period = {.cycle = cycle};
    return period;
}

// Category 0 is daily and any other is weekly. The reference points into the player's record, so
// assigning to it changes the stored status; a missing entry is created.
uint32_t& StatusOf(Call& call, const ServerTables::Mission& row) {
    return Period(call, row.category != 0).statuses[row.id];
}

// Id and category must both match, so a request with the right id but the wrong category finds
// nothing. Null if there is no such row.
const ServerTables::Mission* FindRow(const Call& call, const auto& request) {
    for (const auto& row : call.backend.tables.missions) {
        if (row.id == request.mission_id() && row.category == request.category()) return &row;
    }
    return nullptr;
}

// Goes by the table and not by the stored statuses, so missions the player never touched are
// listed as open. Reading goes through Period, so a list asked for after midnight already shows
// the new day's cycle.
pb::ErrorCode GetList(Call& call, const pb::CGetMissionList&, pb::SGetMissionList& answer) {
    for (const auto& row : call.backend.tables.missions) {
        pb::Mission mission;
        mission.set_mission_id(row.id);
        mission.set_category(row.category);
        mission.set_status(StatusOf(call, row));
        if (row.category == 0) {
            MapSet(*answer.mutable_daymission(), row.id, mission);
        } else {
            MapSet(*answer.mutable_weekmission(), row.id, mission);
        }
    }
    answer.set_current_day_mission_cycle(Period(call, false).cycle);
    answer.set_current_week_mission_cycle(Period(call, true).cycle);
    return pb::SUCCESS;
}

pb::ErrorCode Complete(Call& call, const pb::CMissionComplete& request, pb::SMissionComplete&) {
    const auto* row = FindRow(call, request);
    if (!row) return pb::MISSION_NO_RECEIVE_ERROR;
    if (std::exchange(StatusOf(call, *row), kCompleted) != kOpen)
        return pb::MISSION_STATUS_NOT_NEED_COMPLETE_ERROR;
    return pb::SUCCESS;
}

pb::ErrorCode OpenGift(Call& call, const pb::COpenMissionGift& request, pb::SOpenMissionGift& answer) {
    const auto* row = FindRow(call, request);
    if (!row) return pb::MISSION_NO_RECEIVE_ERROR;
    if (std::exchange(StatusOf(call, *row), kRewarded) != kCompleted)
        return pb::MISSION_STATUS_CAN_NOT_OPEN_GIFT_ERROR;
    // The amounts come from the server's table; the request only says which mission is meant.
    call.Pay(row->coins, row->spinCoins, answer);
    return pb::SUCCESS;
}

}  // namespace

Routes MissionRoutes() {
    return {
        {"GET", "/api/brisko/mission/get_mission_list", GetList},
        {"POST", "/api/brisko/mission/complete", Complete},
        {"POST", "/api/brisko/mission/open_mission_gift", OpenGift},
    };
}

}  // namespace brisko
