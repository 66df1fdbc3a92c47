// The player's coins and spin coins, as the server last reported them.
#pragma once

#include <cstdint>
#include <memory>

#include "analytics/events/tn_bi.h"
#include "framework/events/notify_manager.h"
#include "proto/brisko_api.pb.h"
#include "protocol/messages.h"

namespace brisko {

class MiniLoadingDialogContext;

// The bag of an answer, or null when it has none: protobuf would give an empty one, which reads as no money.
const pb::Bag* BagOf(const auto& answer) { return answer.has_bag() ? &answer.bag() : nullptr; }

class WalletModule : public BaseModule, public Singleton<WalletModule> {
public:
    WalletModule() { NotifyManager::Instance().RegisterModule(*this); }

    void InitData() { RequestSynchBag(); }
    // The callback runs when the fetch has ended either way, and at once when nobody is logged in.
    void RequestSynchBag(bool requestInBackground = true, Action callback = {});

    // Both store the totals of a bag, and ignore a null one. The first reports the change to analytics.
    void OnBagUpdated(const pb::Bag* bag, const TnBI::ItemChangeReasonArgs& reason);
    void OnBagUpdated(const pb::Bag* bag, bool notify);
    // The first of them, for an answer that has the two totals without a bag around them.
    void OnBalances(uint32_t coins, uint32_t spinCoins, const TnBI::ItemChangeReasonArgs& reason);

    uint64_t DiamondInWallet() const;
    uint64_t SpinCoinInWallet() const;
    // Whether any bag has been recorded in this run.
    bool Synched() const { return synched_; }

private:
    void BeginWait();
    void EndWait();

    bool synched_ = false;
    // Foreground fetches share one dialog, which closes with the last of them.
    int waits_ = 0;
    std::shared_ptr<MiniLoadingDialogContext> loading_;
};

}  // namespace brisko
