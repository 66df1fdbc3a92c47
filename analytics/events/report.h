// The one call by which the game host and the game centre report a step of their own: a product game
// event through TnBI, or a common game event through BIManager.
#pragma once

#include <string>

#include "analytics/events/bi_manager.h"
#include "analytics/events/tn_bi.h"

namespace brisko {

// The texts of a product game event; `data1` names the game, by its scheme, in a game's events.
struct GameEventTexts {
    std::string data1;
    std::string data2;
    // What happened without the player's doing.
    bool isAuto = false;
};

inline void Report(TnBI::GameEventType type, const GameEventTexts& texts = {}) {
    TnBI::Instance().SendBriskoGameEvent(type, texts.isAuto, texts.data1, texts.data2);
}

// A common game event and its values, in the order of its type.
inline void Report(BIManager::Sdk::CommonGameEventType type, const BIManager::Texts& values) {
    BIManager::Instance().SendCommonGameEvent(type, values);
}

}  // namespace brisko
