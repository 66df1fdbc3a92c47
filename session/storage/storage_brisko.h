// The storage block of the hub: balances, avatars, guides, counters and the default game.
#pragma once

#include "session/storage/storage_collections.h"

namespace brisko {

class StorageBrisko final : public StorageBase {
public:
    static constexpr std::string_view kName = "StorageBrisko";

    // Becomes the first avatar when it is read before the player has chosen one.
    struct AvatarField : StorageField<int32_t> {
        using StorageField::StorageField;
        int32_t operator()() {
            if (StorageField::operator()() <= 0) Set(1);
            return StorageField::operator()();
        }
    };

    StorageField<uint64_t> DiamondInWallet{*this, "diamondInWallet"};  // BriskoCoin.
    StorageField<uint64_t> SpinCoinInWallet{*this, "spinCoinInWallet"};
    StorageField<int32_t> VipAvatarId{*this, "_vipAvatarId"};
    AvatarField FreeAvatarId{*this, "_freeAvatarId"};
    StorageField<bool> GuidedSpin{*this, "_guidedSpin"};
    StorageField<bool> GuidedWaterfallSwipe{*this, "_guidedWaterfallSwipe"};
    StorageField<bool> GuidedWaterfallClickGame{*this, "_guidedWaterfallClickGame"};
    StorageField<bool> GuidedClickMyGame{*this, "_guidedClickMyGame"};
    StorageField<int32_t> EnterAppCount{*this, "_enterAppCount"};
    StorageDictionary<int64_t> PlayTimeTotalSecondsDict{*this, "_playTimeTotalSecondsDict"};
    StorageField<int64_t> AdDailyFirstLoginTime{*this, "_adDailyFirstLoginTime"};
    StorageField<std::optional<std::string>> DefaultGame{*this, "_defaultGame"};
};

}  // namespace brisko
