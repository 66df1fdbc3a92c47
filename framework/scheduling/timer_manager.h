// The engine's frame, focus and pause calls, for callbacks that stay for good.
#pragma once

#include <functional>

#include "framework/core/manager.h"
#include "platform/base/signal.h"
#include "platform/engine/time.h"

namespace brisko {

// Calls its callbacks every frame, in registration order, with the frame's duration in seconds.
class TimerManager : public Manager<TimerManager> {
public:
    void AddDelegate(std::function<void(float)> callback) { tick_.Add(std::move(callback)); }

private:
    void OnFrame() override { tick_(static_cast<float>(Time::Delta())); }

    Signal<float> tick_;
};

class GeneralUpdate : public Manager<GeneralUpdate> {
public:
    void Register(Action action) { updates_.Add(std::move(action)); }

private:
    void OnFrame() override { updates_(); }

    Signal<> updates_;
};

class ManagerBehaviour : public Manager<ManagerBehaviour> {
public:
    void AddApplicationFocusDelegate(std::function<void(bool)> callback) { focus_.Add(std::move(callback)); }
    void AddApplicationPauseDelegate(std::function<void(bool)> callback) { pause_.Add(std::move(callback)); }

private:
    void OnFocus(bool focused) override { focus_(focused); }
    void OnPause(bool paused) override { pause_(paused); }

    Signal<bool> focus_, pause_;
};

}  // namespace brisko
