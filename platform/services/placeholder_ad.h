// What the mediation stand-in shows in place of an ad: a full-screen view that counts down.
#pragma once

#include "platform/base/signal.h"
#include "platform/engine/component.h"

namespace brisko {

class PlaceholderAd : public Component {
public:
    static constexpr const char* kNodeName = "PlaceholderAd";
    static constexpr double kSeconds = 5;

    // In front of everything. The user may close it during the countdown, and finish it afterwards; the
    // caller then destroys the node.
    static Node Show(bool rewarded, Action onFinished, Action onClosed);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    double endsAt_ = 0;
    // A game behind the ad gets no keys meanwhile, and has them back afterwards.
    Node formerFocus_;
};

}  // namespace brisko
