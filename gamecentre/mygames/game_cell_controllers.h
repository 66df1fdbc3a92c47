// The cells of the my-games and storage pages. They are recycled, so InitView replaces all that they show.
#pragma once

#include <functional>

#include "gamehost/catalogue/game_version_info.h"
#include "platform/engine/component.h"

namespace brisko {

// Launches its game when tapped.
class MyGameCellController : public Component {
public:
    void InitView(const GameVersionInfo& game);

private:
    void OnCreate() override;
    void OnClickPlay() const;

    GameVersionInfo gameVersionInfo_;
};

// Runs the delete action once the player has confirmed it.
class ResourceManagerCellController : public Component {
public:
    using DeleteAction = std::function<void(const GameVersionInfo&)>;

    void InitView(const GameVersionInfo& game, DeleteAction deleteAction);

private:
    void OnCreate() override;
    void OnClickDelete() const;

    GameVersionInfo gameVersionInfo_;
    DeleteAction deleteAction_;
};

}  // namespace brisko
