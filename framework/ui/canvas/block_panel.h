// Shows its node, which swallows all input, for a while.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/time.h"

namespace brisko {

class BlockPanel : public Component {
public:
    // Counts from now, whatever was left of an earlier lock.
    void SetTimeSpanTakeEffect(float seconds) {
        GetNode().SetActive(true);
        remaining_ = seconds;
        counting_ = true;
    }

private:
    void OnFrame() override {
        if (!counting_ || (remaining_ -= Time::Delta()) >= 0) return;
        counting_ = false;
        GetNode().SetActive(false);
    }

    double remaining_ = 0;
    bool counting_ = false;
};

}  // namespace brisko
