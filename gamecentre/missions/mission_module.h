// The daily and weekly missions. The server says which there are and pays; their progress is counted here.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/singleton.h"
#include "framework/events/notify.h"
#include "framework/scheduling/update_event_scheduler.h"
#include "gamecentre/common/daily_refresh.h"
#include "gamecentre/missions/mission_rules.h"
#include "proto/mission.pb.h"

namespace brisko {

class MissionModule : public Singleton<MissionModule>, public INotifiable, public IUpdateable {
public:
    // Play time is counted in steps of this many seconds.
    static constexpr int UPDATE_GAME_DURATION_INTERVAL = 5;

    void Init();
    // Does nothing while a fetch is in flight.
    void RequestDatas();

    bool HasData() const { return missions_.has_value(); }
    // The daily or the weekly ones, in the server's order.
    std::vector<pb::Mission> Missions(bool daily) const;
    int GetMissionProgress(const std::string& missionId, uint32_t category) const;

    // Does nothing while a claim for that mission is under way.
    void OnClaimReward(const MissionRow& row, Action callback = {});

    bool HandleNotify(const Notify& notify) override;
    void Update() override;

private:
    void OnDestoryInstance() override;

    void RefreshStorage();
    void CheckData();
    void RefreshCanClaimRedPoint() const;

    void UpdatePlayGameDuration();
    void Count(MissionType type, std::string_view scheme, int step);
    pb::Mission* GetMission(MissionType type, bool daily, std::string_view scheme);
    void IncreaseProgress(pb::Mission& mission, int step);
    bool HasReachedTarget(const std::string& missionId, uint32_t category) const;

    void Complete(pb::Mission& mission);
    void ReportCompletion(const std::string& missionId, uint32_t category,
                          std::function<void(bool)> done = {});
    void OpenGift(const MissionRow& row, Action callback);
    void OnGiftOpened(const MissionRow& row, const pb::SOpenMissionGift& answer);

    std::optional<pb::SGetMissionList> missions_;
    DailyRefresh refresh_{true};
    // Missions that are completed here, while the server may still have them open.
    std::set<std::string> unreported_;
    std::set<std::string> claimsUnderWay_;
    // Empty while no game is open.
    std::string enterGameScheme_;
    double prevUpdatePlayGameDurationTime_ = -1;
};

}  // namespace brisko
