// The lucky wheel's dealings with the server: today's layout, the spins and their history.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "framework/core/singleton.h"
#include "framework/events/notify.h"
#include "framework/scheduling/update_event_scheduler.h"
#include "gamecentre/common/daily_refresh.h"
#include "gamecentre/tables/spin_config.h"
#include "proto/spin.pb.h"

namespace brisko {

class SpinModule : public Singleton<SpinModule>, public INotifiable, public IUpdateable {
public:
    using Layout = std::vector<Config::Spin::SpinDisplay>;
    using SpinReqResult = std::function<void(bool result, uint32_t rewardId, uint32_t rewardCnt)>;

    void Init();
    void RequestDatas();
    // A failure keeps the last history and shows nothing.
    void RequestRecords();
    // Spends a spin. The balances and the VIP status are stored before the callback runs.
    void OnSpin(SpinReqResult callback);

    // Slot by slot; empty until the server has said which layout is today's.
    const Layout& Cfgs() const { return cfgs_; }
    // Null until a history has arrived.
    const pb::SGetSpinRecord* SpinRecord() const { return spinRecord_ ? &*spinRecord_ : nullptr; }
    uint64_t SpinCoin() const;

    void RefreshRedPoint() const;
    bool HandleNotify(const Notify& notify) override;
    void Update() override;

private:
    Layout cfgs_;
    std::optional<pb::SGetSpinRecord> spinRecord_;
    DailyRefresh refresh_{true};
};

}  // namespace brisko
