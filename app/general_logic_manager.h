// The steps that create the core singletons and start the configuration services.
#pragma once

#include "platform/base/signal.h"

namespace brisko::GeneralLogicManager {

void InitOnGameStart();
inline void InitAll() { InitOnGameStart(); }

// Starts the configuration services and registers the web-view host.
void DoAfterRefreshGlobalData();
// The same, and then the callback.
void InitOnDataAssetReady(const Action& callback);

void DestroyAll();
void QuitGame();

}  // namespace brisko::GeneralLogicManager
