/*
 * Hooks itself to the scheduler's second update and unhooks once the event is sent.
 */
#include "app/game_manager.h"

#include "analytics/events/tn_bi.h"
#include "platform/engine/time.h"

namespace brisko {

void GameManager::Init() {
    UpdateEventScheduler::Instance().HookSecondUpdate(*this);
    startTime_ = Time::Now();
}

void GameManager::Update() {
    // The limit is exclusive: at exactly 60 seconds it still waits.
    if (startTime_ <= 0 || Time::Now() - startTime_ <= 60) return;
    TnBI::Instance().SendBriskoGameEvent(pb::BiEventBrisko::GAME_EVENT_PAGE_60S);
    startTime_ = -1;
    UpdateEventScheduler::Instance().UnhookUpdate(*this);
}

}  // namespace brisko
