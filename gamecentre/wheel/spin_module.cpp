/*
 * Carries the wheel's traffic with the server and keeps the current layout and the spin history.
 * The number of spins is not kept here: SpinCoin reads the wallet, and BagUpdated brings the badge
 * up to date. A spin passes from OnSpin to RecordSpin, which hands the balances to WalletModule
 * and the membership to VipModule, and then to the caller's callback.
 */
#include "gamecentre/wheel/spin_module.h"

#include "framework/core/debug_util.h"
#include "gamecentre/badges/red_point_system.h"
#include "gamecentre/vip/vip_module.h"
#include "gamecentre/wallet/wallet_module.h"
#include "protocol/names.h"

namespace brisko {
namespace {

void RecordSpin(const pb::SSpin& answer) {
    const std::string award = std::to_string(answer.award_id());
    pb::Bag bag;
    bag.set_brisko_coin(answer.brisko_coin());
    bag.set_spin_coin(answer.spin_coin());
    // Uses the overload with a reason, so the changed totals reach analytics as roulette changes
    // with the award id attached.
    WalletModule::Instance().OnBagUpdated(
        &bag, {.reason = pb::BiEventBrisko::ITEM_CHANGE_REASON_ROULETTE, .data1 = award});
    TnBI::Instance().SendBriskoGameEvent(pb::BiEventBrisko::GAME_EVENT_ROULETTE_WIN, false, award);
    FireNotify(NotifyTypes::SpinCoinChanged);
    DebugUtil::Log("OnSpin(): SpinName: {}", answer.spin_name());
    VipModule::Instance().SetVipStatus(answer.vip_status(), answer.vip_last_date());
}

}  // namespace

void SpinModule::Init() {
    NotifyManager::Instance().Register(*this);
    UpdateEventScheduler::Instance().HookHalfSecondUpdate(*this);
    RequestDatas();
    RequestRecords();
}

void SpinModule::RequestDatas() {
    refresh_.Request<pb::SGetDisplayName>(pb::CGetDisplayName(), [this](const pb::SGetDisplayName& answer) {
        const auto& table = Config::Spin::SpinConfigManager::Instance();
        // A name other than display_first_day, even an empty one, selects the layout of the other
        // days.
        cfgs_ = answer.display_name() == "display_first_day" ? table.SpinDisplayFirstDayList
                                                             : table.SpinDisplayOtherDayList;
        RefreshRedPoint();
        // Fired after cfgs_ is replaced, because the wheel rebuilds its cells from Cfgs() when it
        // hears this.
        FireNotify(NotifyTypes::SpinDataRefreshed);
    });
}

void SpinModule::RequestRecords() {
    APIManager::Instance().Send<pb::SGetSpinRecord>(
        pb::CGetSpinRecord(), Guard([this](const pb::SGetSpinRecord& answer) { spinRecord_ = answer; }),
        [](pb::ErrorCode code, const std::string& message, const pb::Message*) {
            DebugUtil::LogError("ErrorNoticeHelper.NoticeError(): errCode = {0} errMsg = {1}",
                                MemberName(code), message);
        });
}

void SpinModule::OnSpin(SpinReqResult callback) {
    APIManager::Instance().Send<pb::SSpin>(
        pb::CSpin(),
        [callback](const pb::SSpin& answer) {
            RecordSpin(answer);
            callback(true, answer.award_id(), answer.award_count());
        },
        [callback](pb::ErrorCode code, const std::string& message, const pb::Message*) {
            // The zeros are placeholders; the wheel reads the id and the count only when the
            // result is true.
            callback(false, 0, 0);
            ErrorNoticeHelper::NoticeError(code, message);
        });
}

uint64_t SpinModule::SpinCoin() const { return WalletModule::Instance().SpinCoinInWallet(); }

void SpinModule::RefreshRedPoint() const {
    // The badge gets the number of spins itself, where the VIP claim badge gets just 1 or 0.
    RedPointSystem::Instance().SetInvoke(RedPointConst::Spin, static_cast<int>(SpinCoin()));
}

bool SpinModule::HandleNotify(const Notify& notify) {
    if (notify.type == NotifyTypes::BagUpdated) RefreshRedPoint();
    return false;
}

void SpinModule::Update() {
    if (refresh_.Tick()) RequestDatas();
}

}  // namespace brisko
