// What the game host needs from the game centre above it.
#pragma once

#include <cstdint>
#include <string>

#include "gamehost/catalogue/game_version_info.h"
#include "platform/base/json.h"
#include "platform/engine/port.h"
#include "proto/brisko_api.pb.h"
#include "proto/profile.pb.h"
#include "protocol/messages.h"

namespace brisko {

// The catalogue as the backend reports it, and the games' recommendations.
class IGameCatalogue {
public:
    virtual ~IGameCatalogue() = default;

    // Null until a catalogue has been fetched or read from the cached reply.
    virtual const GameVersionList* FetchedGameList() const = 0;
    virtual void RequestGameList() = 0;

    virtual void RequestH5GameRecommendList(const std::string& scheme) = 0;
    // The record that the game's page is given.
    virtual Json GetRecommendList(const std::string& scheme) const = 0;
};

// Null as well while no catalogue is plugged in.
inline const GameVersionList* FetchedGameList() {
    const auto* catalogue = Port<IGameCatalogue>::Get();
    return catalogue ? catalogue->FetchedGameList() : nullptr;
}

class IHubPage {
public:
    virtual ~IHubPage() = default;

    // Shows the hub as a new page; `jumpPath`, such as "task.mission", may be empty.
    virtual void Show(const std::string& jumpPath) = 0;
};

// The coins that games may look at and spend.
class IWallet {
public:
    virtual ~IWallet() = default;

    // Whether any balance from the server has been recorded.
    virtual bool Synched() const = 0;
    virtual uint64_t DiamondInWallet() const = 0;
    // In the background.
    virtual void RequestSynchBag() = 0;
    // Records the balances after that game has spent coins, with the reason ITEM_CHANGE_REASON_EXPEND_GAME.
    // A null bag, from an answer without one, changes nothing.
    virtual void OnSpentInGame(const pb::Bag* bag, const std::string& scheme) = 0;
};

class IVipStatus {
public:
    virtual ~IVipStatus() = default;
    virtual bool IsVip() const = 0;
};

class IProfileConflict {
public:
    virtual ~IProfileConflict() = default;
    // The server's side of a conflict that waits for the player's choice; null when none does.
    virtual const pb::Profile* ServerProfile() const = 0;
};

}  // namespace brisko
