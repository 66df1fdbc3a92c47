// Reports, once, that the player has stayed for a minute after the login.
#pragma once

#include "framework/core/singleton.h"
#include "framework/scheduling/update_event_scheduler.h"

namespace brisko {

class GameManager : public Singleton<GameManager>, public IUpdateable {
public:
    void Init();
    void Update() override;
    void OnDestoryInstance() override { UpdateEventScheduler::Instance().UnhookUpdate(*this); }

private:
    // Game time of Init while the minute is measured, else -1.
    double startTime_ = -1;
};

}  // namespace brisko
