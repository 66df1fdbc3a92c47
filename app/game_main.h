// The root component: reports the launch, and passes focus, pause and quit on.
#pragma once

#include <string>

#include "platform/base/signal.h"
#include "platform/engine/component.h"

namespace brisko {

class IPrivacyResponsor {
public:
    virtual ~IPrivacyResponsor() = default;
    virtual void OnPrivacyAccepted(const std::string& text) = 0;
};

class GameMain : public Component, public IPrivacyResponsor {
public:
    void OnPrivacyAccepted(const std::string&) override {}

    int DeviceOrientation = 0;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    Signal<>::Id lowMemoryHandler_ = 0;
};

}  // namespace brisko
