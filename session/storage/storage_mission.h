// The storage block of mission progress, with the cycles that it belongs to.
#pragma once

#include "session/storage/storage_collections.h"

namespace brisko {

class StorageMission final : public StorageBase {
public:
    static constexpr std::string_view kName = "StorageMission";

    StorageField<uint32_t> LatestOpenTime{*this, "_latestOpenTime"};  // As 20240131.
    StorageField<uint32_t> DailyMissionTag{*this, "_dailyMissionTag"};
    StorageDictionary<int32_t> DailyProgressDict{*this, "_dailyProgressDict"};
    StorageField<uint32_t> WeeklyMissionTag{*this, "_weeklyMissionTag"};
    StorageDictionary<int32_t> WeeklyProgressDict{*this, "_weeklyProgressDict"};
};

}  // namespace brisko
