// One row of the mission panel, with the button that leads to the mission or claims its reward.
#pragma once

#include "gamecentre/missions/mission_rules.h"
#include "gamecentre/missions/mission_views.h"
#include "platform/engine/component.h"

namespace brisko {

class UIMissionCell : public Component {
public:
    void Init(const MissionRow& row, uint32_t status);

private:
    void OnCreate() override;
    void OnClickGo() const;
    void OnClickClaim() const;

    UIMissionCellView view_;
    MissionRow row_;
};

}  // namespace brisko
