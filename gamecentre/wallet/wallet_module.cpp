/*
 * Stores the coin and spin totals in StorageBrisko and tells listeners about them. Fetched bags
 * and totals from other answers all end in the OnBagUpdated that takes a flag, the one place here
 * that writes the storage. The overload with a reason reports the changes to analytics first.
 * Foreground fetches share a loading dialog, counted by BeginWait and EndWait.
 */
#include "gamecentre/wallet/wallet_module.h"

#include "framework/core/debug_util.h"
#include "framework/ui/dialogs/mini_loading_dialog_context.h"
#include "framework/ui/ui_manager.h"
#include "protocol/codec.h"
#include "protocol/names.h"
#include "session/account/account_manager.h"
#include "session/api/api_manager.h"
#include "session/storage/storage_brisko.h"
#include "session/storage/storage_manager.h"

namespace brisko {
namespace {

StorageBrisko& Storage() { return StorageManager::Instance().GetStorage<StorageBrisko>(); }

}  // namespace

uint64_t WalletModule::DiamondInWallet() const { return Storage().DiamondInWallet(); }
uint64_t WalletModule::SpinCoinInWallet() const { return Storage().SpinCoinInWallet(); }

void WalletModule::RequestSynchBag(bool requestInBackground, Action callback) {
    if (!AccountManager::Instance().HasLogin()) return CallOnce(callback);
    if (!requestInBackground) BeginWait();
    // Used for success and failure alike, so that a BeginWait is matched by an EndWait however the
    // request ends.
    const auto finish = [this, requestInBackground, callback] {
        if (callback) Contain(callback);
        if (!requestInBackground) EndWait();
    };
    APIManager::Instance().Send<pb::SGetBag>(
        pb::CGetBag(), Guard([this, finish](const pb::SGetBag& answer) {
            // The overload without a reason: a fetch updates the totals but sends no item change
            // to analytics.
            OnBagUpdated(BagOf(answer), true);
            finish();
        }),
        Guard([finish](pb::ErrorCode code, const std::string& message, const pb::Message* answer) {
            DebugUtil::LogError("CGetBag:失败, error code : {0}, string : {1}, message : {2}",
                                MemberName(code), message, answer ? ToString(*answer) : "");
            finish();
        }));
}

void WalletModule::BeginWait() {
    if (!loading_) loading_ = std::make_shared<MiniLoadingDialogContext>();
    // Just the first of several overlapping fetches opens the dialog: a second takes waits_ to 2,
    // and the dialog stays until both have ended.
    if (waits_++ == 0) UIManager::Instance().ShowDialog(loading_, UIType::MostFront);
}

void WalletModule::EndWait() {
    if (--waits_ == 0) loading_->Destroy();
}

void WalletModule::OnBagUpdated(const pb::Bag* bag, const TnBI::ItemChangeReasonArgs& reason) {
    if (!bag) return;
    const auto report = [&](TnBI::Item item, uint64_t before, uint64_t now) {
        if (now != before)
            TnBI::Instance().SendItemChangeEvent(item, static_cast<int64_t>(now - before), now, reason);
    };
    // Both reports must come before the totals are stored, because they read the old ones back
    // from the storage.
    report(pb::BiEventBrisko::ITEM_COIN, DiamondInWallet(), bag->brisko_coin());
    report(pb::BiEventBrisko::ITEM_ROULETTE_TIMES, SpinCoinInWallet(), bag->spin_coin());
    OnBagUpdated(bag, true);
}

void WalletModule::OnBalances(uint32_t coins, uint32_t spinCoins, const TnBI::ItemChangeReasonArgs& reason) {
    pb::Bag bag;
    bag.set_brisko_coin(coins);
    bag.set_spin_coin(spinCoins);
    OnBagUpdated(&bag, reason);
}

void WalletModule::OnBagUpdated(const pb::Bag* bag, bool notify) {
    if (!bag) return;
    Storage().DiamondInWallet.Set(bag->brisko_coin());
    Storage().SpinCoinInWallet.Set(bag->spin_coin());
    synched_ = true;
    if (notify) FireNotify(NotifyTypes::BagUpdated);
}

}  // namespace brisko
