#include "gamecentre/missions/mission_module.h"

#include <algorithm>
#include <climits>

#include "gamecentre/badges/red_point_system.h"
#include "gamecentre/rewards/ui_common_reward_context.h"
#include "gamecentre/tasks/ui_task_group.h"
#include "gamecentre/wallet/wallet_module.h"
#include "platform/engine/time.h"
#include "session/storage/storage_manager.h"
#include "session/storage/storage_mission.h"

namespace brisko {
namespace {

using namespace MissionStatus;

// The notifications that each count as one step.
constexpr std::pair<NotifyTypes, MissionType> kSteps[] = {
    {NotifyTypes::GamePassLevel, MissionType::PassLevel},
    {NotifyTypes::GameUseBoost, MissionType::UseBoost},
    {NotifyTypes::WatchedRV, MissionType::WatchVideo},
    {NotifyTypes::GameCostCurrency, MissionType::CostCurrency},
    {NotifyTypes::GameCostBriskocoin, MissionType::CostCoins},
    {NotifyTypes::SignSuccess, MissionType::SignIn},
    {NotifyTypes::SignMakeupSuccess, MissionType::SignIn},
};

StorageMission& Storage() { return StorageManager::Instance().GetStorage<StorageMission>(); }

StorageDictionary<int32_t>& CountersOf(uint32_t category) {
    return category == kDailyCategory ? Storage().DailyProgressDict : Storage().WeeklyProgressDict;
}

// The two maps have entries of different types.
std::vector<pb::Mission*> Entries(pb::SGetMissionList& list, bool daily) {
    std::vector<pb::Mission*> missions;
    const auto collect = [&](auto& map) {
        for (auto& entry : map) missions.push_back(entry.mutable_value());
    };
    daily ? collect(*list.mutable_daymission()) : collect(*list.mutable_weekmission());
    return missions;
}

template <class Request>
Request RequestFor(const std::string& missionId, uint32_t category) {
    Request request;
    request.set_mission_id(missionId);
    request.set_category(category);
    return request;
}

}  // namespace

void MissionModule::Init() {
    NotifyManager::Instance().Register(*this);
    UpdateEventScheduler::Instance().HookHalfSecondUpdate(*this);
    RequestDatas();
}

void MissionModule::OnDestoryInstance() {
    NotifyManager::Instance().Remove(*this);
    UpdateEventScheduler::Instance().UnhookUpdate(*this);
}

void MissionModule::RequestDatas() {
    refresh_.Request<pb::SGetMissionList>(pb::CGetMissionList(), [this](const pb::SGetMissionList& answer) {
        missions_ = answer;
        unreported_.clear();
        RefreshStorage();
        CheckData();
        RefreshCanClaimRedPoint();
        FireNotify(NotifyTypes::MissionDataRefreshed);
    });
}

std::vector<pb::Mission> MissionModule::Missions(bool daily) const {
    std::vector<pb::Mission> missions;
    const auto collect = [&](const auto& map) {
        for (const auto& entry : map) missions.push_back(entry.value());
    };
    if (missions_) daily ? collect(missions_->daymission()) : collect(missions_->weekmission());
    return missions;
}

int MissionModule::GetMissionProgress(const std::string& missionId, uint32_t category) const {
    return CountersOf(category).GetOr(missionId);
}

bool MissionModule::HasReachedTarget(const std::string& missionId, uint32_t category) const {
    const MissionRow* row = FindMissionRow(missionId);
    return row && GetMissionProgress(missionId, category) >= TargetOf(*row);
}

void MissionModule::RefreshStorage() {
    const auto enter = [](StorageField<uint32_t>& tag, uint32_t cycle, uint32_t category) {
        if (tag() == cycle) return;
        tag.Set(cycle);
        CountersOf(category).Clear();
    };
    enter(Storage().DailyMissionTag, missions_->current_day_mission_cycle(), kDailyCategory);
    enter(Storage().WeeklyMissionTag, missions_->current_week_mission_cycle(), kWeeklyCategory);
}

void MissionModule::CheckData() {
    for (const bool daily : {true, false}) {
        for (pb::Mission* mission : Entries(*missions_, daily)) {
            if (mission->status() == kOpen && HasReachedTarget(mission->mission_id(), mission->category()))
                Complete(*mission);
        }
    }
}

void MissionModule::RefreshCanClaimRedPoint() const {
    const auto claimable = [this](uint32_t category) {
        return static_cast<int>(
            std::ranges::count_if(Missions(category == kDailyCategory), [&](const pb::Mission& mission) {
                return mission.status() != kRewarded && HasReachedTarget(mission.mission_id(), category);
            }));
    };
    RedPointSystem::Instance().SetInvoke(RedPointConst::MissionDaily, claimable(kDailyCategory));
    RedPointSystem::Instance().SetInvoke(RedPointConst::MissionWeekly, claimable(kWeeklyCategory));
}

void MissionModule::Update() {
    if (refresh_.Tick()) {
        RequestDatas();
    } else if (!refresh_.IsNeeded()) {
        UpdatePlayGameDuration();
    }
}

void MissionModule::UpdatePlayGameDuration() {
    if (enterGameScheme_.empty()) return;
    if (Time::Now() - prevUpdatePlayGameDurationTime_ <= UPDATE_GAME_DURATION_INTERVAL) return;
    prevUpdatePlayGameDurationTime_ = Time::Now();
    Count(MissionType::PlayTime, enterGameScheme_, UPDATE_GAME_DURATION_INTERVAL);
}

bool MissionModule::HandleNotify(const Notify& notify) {
    if (notify.type == NotifyTypes::LandLobby) enterGameScheme_ = notify.BodyOr<std::string>();
    if (notify.type == NotifyTypes::ExitLobby) enterGameScheme_.clear();
    for (const auto& [step, type] : kSteps) {
        if (step == notify.type) Count(type, notify.BodyOr<std::string>(), 1);
    }
    return false;
}

void MissionModule::Count(MissionType type, std::string_view scheme, int step) {
    for (const bool daily : {true, false}) {
        pb::Mission* mission = GetMission(type, daily, scheme);
        if (mission && mission->status() == kOpen) IncreaseProgress(*mission, step);
    }
}

// Only the first that fits, whatever its status.
pb::Mission* MissionModule::GetMission(MissionType type, bool daily, std::string_view scheme) {
    if (!missions_) return nullptr;
    for (pb::Mission* mission : Entries(*missions_, daily)) {
        const MissionRow* row = FindMissionRow(mission->mission_id());
        if (row && TypeOf(*row) == type && (row->subGameScheme.empty() || row->subGameScheme == scheme))
            return mission;
    }
    return nullptr;
}

void MissionModule::IncreaseProgress(pb::Mission& mission, int step) {
    const std::string& id = mission.mission_id();
    const int progress = GetMissionProgress(id, mission.category());
    CountersOf(mission.category()).Set(id, std::min(progress, INT_MAX - step) + step);
    if (HasReachedTarget(id, mission.category())) {
        Complete(mission);
        RefreshCanClaimRedPoint();
    }
    FireNotify(NotifyTypes::MissionProgressUpdated, id);
}

void MissionModule::Complete(pb::Mission& mission) {
    mission.set_status(kCompleted);
    unreported_.insert(mission.mission_id());
    ReportCompletion(mission.mission_id(), mission.category());
}

// `done` hears whether the server now knows.
void MissionModule::ReportCompletion(const std::string& missionId, uint32_t category,
                                     std::function<void(bool)> done) {
    const std::function<void(bool)> finish = Guard([this, missionId, done = std::move(done)](bool known) {
        if (known) unreported_.erase(missionId);
        if (done) done(known);
    });
    APIManager::Instance().Send<pb::SMissionComplete>(
        RequestFor<pb::CMissionComplete>(missionId, category),
        [finish](const pb::SMissionComplete&) { finish(true); },
        [finish](pb::ErrorCode code, const std::string& message, const pb::Message*) {
            ErrorNoticeHelper::NoticeError(code, message);
            finish(code == pb::MISSION_STATUS_NOT_NEED_COMPLETE_ERROR);
        });
}

void MissionModule::OnClaimReward(const MissionRow& row, Action callback) {
    if (!claimsUnderWay_.insert(row.missionId).second) return;
    if (!unreported_.contains(row.missionId)) return OpenGift(row, std::move(callback));
    // The server pays only for what it knows to be complete.
    ReportCompletion(row.missionId, CategoryOf(row), [this, row, callback](bool known) {
        if (known) return OpenGift(row, callback);
        claimsUnderWay_.erase(row.missionId);
    });
}

void MissionModule::OpenGift(const MissionRow& row, Action callback) {
    APIManager::Instance().Send<pb::SOpenMissionGift>(
        RequestFor<pb::COpenMissionGift>(row.missionId, CategoryOf(row)),
        Guard([this, row, callback = std::move(callback)](const pb::SOpenMissionGift& answer) {
            claimsUnderWay_.erase(row.missionId);
            OnGiftOpened(row, answer);
            if (callback) callback();
            TnBI::Instance().SendBriskoGameEvent(pb::BiEventBrisko::GAME_EVENT_GET_REWARD_SUCCESS_TASK, false,
                                                 std::to_string(row.type), std::to_string(row.category));
            RefreshCanClaimRedPoint();
        }),
        Guard([this, id = row.missionId](pb::ErrorCode code, const std::string& message, const pb::Message*) {
            claimsUnderWay_.erase(id);
            ErrorNoticeHelper::NoticeError(code, message);
        }));
}

void MissionModule::OnGiftOpened(const MissionRow& row, const pb::SOpenMissionGift& answer) {
    const UITaskGroup* tab = UITaskGroup::Instance();
    UICommonRewardContext::Open({{RewardIconConstants::BriskoCoin, row.reward},
                                 {RewardIconConstants::SpinCoin, row.spinCoin, true,
                                  tab ? tab->SpinCoinFlyTo().Position() : Vec3{}}});
    WalletModule::Instance().OnBalances(
        answer.brisko_coin(), answer.spin_coin(),
        {pb::BiEventBrisko::ITEM_CHANGE_REASON_TASK, row.missionId, std::to_string(row.type)});

    if (!missions_) return;
    for (pb::Mission* mission : Entries(*missions_, CategoryOf(row) == kDailyCategory)) {
        if (mission->mission_id() != row.missionId) continue;
        mission->set_status(kRewarded);
        FireNotify(NotifyTypes::MissionProgressUpdated, row.missionId);
    }
}

}  // namespace brisko
