// The player's VIP membership, as the server last reported it, and its daily grant.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "framework/core/singleton.h"
#include "framework/scheduling/update_event_scheduler.h"
#include "gamecentre/common/daily_refresh.h"
#include "proto/vip.pb.h"

namespace brisko {

class VipModule : public Singleton<VipModule>, public IUpdateable {
public:
    // Values of vip_status.
    static constexpr uint32_t kNotMember = 1;
    static constexpr uint32_t kMember = 2;

    void Init();
    // The callback runs after the next answer; a failure drops it.
    void RequestDatas(Action callback = {});

    bool IsVip() const { return vipStatus_ && vipStatus_->vip_status() == kMember; }
    bool CanClaim() const { return IsVip() && !vipStatus_->is_get_per_day_brisko_coin(); }
    // Null until a status is known.
    const pb::SGetVipStatus* GetVipStatus() const { return vipStatus_ ? &*vipStatus_ : nullptr; }
    // Takes over a status that came with another answer.
    void SetVipStatus(uint32_t vipStatus, uint32_t vipLastDate);

    void ClaimDailyBriskocoin(std::function<void(bool)> callback);
    void RefreshRedPoint() const;
    void Update() override;

private:
    void AnnounceStatus() const;

    std::optional<pb::SGetVipStatus> vipStatus_;
    std::vector<Action> callbacks_;
    DailyRefresh refresh_{false};
};

}  // namespace brisko
