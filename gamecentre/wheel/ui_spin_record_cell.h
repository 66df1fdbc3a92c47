// One spin of the history: the prize, when it was won and how much.
#pragma once

#include "gamecentre/wheel/wheel_views.h"
#include "platform/engine/component.h"
#include "proto/spin.pb.h"
#include "protocol/messages.h"

namespace brisko {

class UISpinRecordCell : public Component {
public:
    // A prize that the layout lacks leaves the cell as its template has it.
    void Init(const pb::SpinRecord& record);
};

}  // namespace brisko
