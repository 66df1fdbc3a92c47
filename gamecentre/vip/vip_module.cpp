/*
 * Holds the last known VIP status and announces changes to it. A status arrives either through
 * RequestDatas, at Init and when the daily refresh ticks, or through SetVipStatus, from another
 * answer. Both paths lead to AnnounceStatus, which fires the notification and updates the claim
 * badge. A claim sets the claimed flag here and passes the new totals to the wallet.
 */
#include "gamecentre/vip/vip_module.h"

#include "gamecentre/badges/red_point_system.h"
#include "gamecentre/rewards/ui_common_reward_context.h"
#include "gamecentre/wallet/wallet_module.h"
#include "platform/base/log.h"

namespace brisko {

void VipModule::Init() {
    UpdateEventScheduler::Instance().HookHalfSecondUpdate(*this);
    RequestDatas();
}

void VipModule::RequestDatas(Action callback) {
    if (callback) callbacks_.push_back(std::move(callback));
    refresh_.Request<pb::SGetVipStatus>(
        pb::CGetVipStatus(),
        [this](const pb::SGetVipStatus& answer) {
            vipStatus_ = answer;
            // The list is emptied before the first callback runs, so one that calls RequestDatas
            // again queues for the next answer instead of changing the vector being walked.
            for (const Action& waiting : std::exchange(callbacks_, {})) Contain(waiting);
            AnnounceStatus();
        },
        [this] { callbacks_.clear(); });
}

void VipModule::Update() {
    if (refresh_.Tick()) RequestDatas();
}

void VipModule::SetVipStatus(uint32_t vipStatus, uint32_t vipLastDate) {
    if (!vipStatus_) vipStatus_.emplace();
    // A status that repeats the known one stops here, so a spin that leaves the membership alone
    // causes no notification.
    if (vipStatus_->vip_status() == vipStatus && vipStatus_->vip_last_date() == vipLastDate) return;
    vipStatus_->set_vip_status(vipStatus);
    vipStatus_->set_vip_last_date(vipLastDate);
    refresh_.MarkFresh();
    AnnounceStatus();
}

void VipModule::ClaimDailyBriskocoin(std::function<void(bool)> callback) {
    // Read before the request, because the answer carries new totals while the popup shows the
    // gain: 1000 coins now and 1200 in the answer appear as 200.
    const auto coins = static_cast<int64_t>(WalletModule::Instance().DiamondInWallet());
    const auto spins = static_cast<int64_t>(WalletModule::Instance().SpinCoinInWallet());
    APIManager::Instance().Send<pb::SGetPerDayBriskoCoin>(
        pb::CGetPerDayBriskoCoin(),
        Guard([this, coins, spins, callback](const pb::SGetPerDayBriskoCoin& answer) {
            // Set before the callback and the badge refresh below, which both depend on CanClaim.
            if (vipStatus_) vipStatus_->set_is_get_per_day_brisko_coin(true);
            WalletModule::Instance().OnBalances(answer.brisko_coin(), answer.spin_coin(),
                                                {pb::BiEventBrisko::ITEM_CHANGE_REASON_VIP});
            UICommonRewardContext::Open({{RewardIconConstants::BriskoCoin, answer.brisko_coin() - coins},
                                         {RewardIconConstants::SpinCoin, answer.spin_coin() - spins}});
            if (callback) callback(true);
            RefreshRedPoint();
            TnBI::Instance().SendBriskoGameEvent(
                pb::BiEventBrisko::GAME_EVENT_VIP_RECEIVE_BRISKOCOIN_SUCCESS);
        }),
        [callback](pb::ErrorCode code, const std::string& message, const pb::Message*) {
            if (callback) callback(false);
            ErrorNoticeHelper::NoticeError(code, message);
        });
}

void VipModule::RefreshRedPoint() const {
    RedPointSystem::Instance().SetInvoke(RedPointConst::VipClaim, CanClaim() ? 1 : 0);
}

void VipModule::AnnounceStatus() const {
    FireNotify(NotifyTypes::VipStatusRefreshed);
    RefreshRedPoint();
}

}  // namespace brisko
