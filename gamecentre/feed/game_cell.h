// What the cells that stand for a game share: its catalogue entry, and what a tap does with it.
#pragma once

#include <functional>

#include "gamehost/catalogue/game_version_info.h"
#include "platform/engine/component.h"
#include "platform/ui/controls.h"

namespace brisko {

class GameCell : public Component {
public:
    using PlayAction = std::function<void(const GameVersionInfo&)>;

    const GameVersionInfo& Game() const { return gameVersionInfo_; }

protected:
    void PlayOnClick(const Button& button) {
        button.OnClick().Add(Guard([this] { OnClickPlay(); }));
    }

    GameVersionInfo gameVersionInfo_;
    PlayAction playGameAction_;

private:
    // On copies, since the action may bind the cell anew.
    void OnClickPlay() const {
        if (const PlayAction action = playGameAction_) action(GameVersionInfo(gameVersionInfo_));
    }
};

}  // namespace brisko
