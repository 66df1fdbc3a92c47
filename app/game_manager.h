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
    double startTime_ = 0;
};

}  // namespace brisko
