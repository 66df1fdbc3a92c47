// What the game host needs from the game centre above it.
#pragma once

#include <string>

#include "gamehost/catalogue/game_version_info.h"
#include "platform/base/json.h"
#include "platform/engine/port.h"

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

}  // namespace brisko
