#include "gamecentre/missions/mission_context.h"

#include <algorithm>

#include "framework/events/notify_manager.h"
#include "gamecentre/badges/red_point_controller.h"
#include "gamecentre/common/server_date.h"
#include "gamecentre/missions/mission_module.h"
#include "gamecentre/missions/ui_mission_cell.h"
#include "platform/ui/views.h"
#include "session/storage/storage_manager.h"
#include "session/storage/storage_mission.h"

namespace brisko {
namespace {

constexpr int kDailyTab = 0;
constexpr int kWeeklyTab = 1;

bool IsAllRewarded(bool daily) {
    return std::ranges::all_of(MissionModule::Instance().Missions(daily), [=](const pb::Mission& mission) {
        const MissionRow* row = FindMissionRow(mission.mission_id());
        const bool counts = row && CategoryOf(*row) == (daily ? kDailyCategory : kWeeklyCategory);
        return !counts || mission.status() == MissionStatus::kRewarded;
    });
}

// What can be claimed comes first, and what is done last.
int64_t PlaceOf(const pb::Mission& mission) {
    return mission.status() == MissionStatus::kRewarded ? 1 : -int64_t{mission.status()};
}

}  // namespace

MissionContext::MissionContext(UIMissionView view)
    : view_(std::move(view)),
      tabs_({view_.dailyTabButton, view_.weeklyTabButton}, [this](int index) { OnClickTabButton(index); }) {
    RedPointController::Bind(view_.dailyRedPoint, RedPointConst::MissionDaily);
    RedPointController::Bind(view_.weeklyRedPoint, RedPointConst::MissionWeekly);
    tabs_.ShowTab(IsAllRewarded(true) && !IsAllRewarded(false) ? kWeeklyTab : kDailyTab);
    StorageManager::Instance().GetStorage<StorageMission>().LatestOpenTime.Set(
        DateTime2ProtoDate(ServerToday()));
    NotifyManager::Instance().Register(*this);
}

bool MissionContext::HandleNotify(const Notify& notify) {
    if (notify.type == NotifyTypes::MissionDataRefreshed ||
        notify.type == NotifyTypes::MissionProgressUpdated)
        RefreshCells();
    return false;
}

void MissionContext::OnClickTabButton(int index) {
    const bool daily = index == kDailyTab;
    if (std::exchange(isShowingDaily_, daily) != daily) RefreshCells();
}

void MissionContext::RefreshCells() {
    if (!view_.content) return;
    for (const Node& cell : view_.content.Children()) cell.DestroyNow();

    auto missions = MissionModule::Instance().Missions(isShowingDaily_.value_or(true));
    std::ranges::stable_sort(missions, {}, PlaceOf);
    for (const pb::Mission& mission : missions) {
        const MissionRow* row = FindMissionRow(mission.mission_id());
        if (!row || CategoryOf(*row) != mission.category()) continue;
        Views::Instantiate(UIMissionCellView::AssetPath, view_.content)
            .AddComponent<UIMissionCell>()
            .Init(*row, mission.status());
    }
    view_.emptyText.SetActive(view_.content.Children().empty());
    Views::FinishLayout(view_.content);
}

}  // namespace brisko
