// Values that move over game time.
//
//   Tween::Move(coin, wallet.Position(), 0.8).OnComplete([coin] { coin.Destroy(); });
#pragma once

#include <functional>
#include <memory>

#include "platform/base/signal.h"
#include "platform/ui/transform.h"

namespace brisko {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, OutBack };

// A weak handle to a running tween. A tween takes its first step in the next frame, and ends without
// completing when its node is destroyed. Tweens started together step and complete in that order.
class Tween {
public:
    Tween() = default;

    static Tween Value(const Node& owner, float from, float to, double seconds,
                       std::function<void(float)> apply);
    // To a world position.
    static Tween Move(const Transform& node, Vec3 to, double seconds);
    static Tween Scale(const Transform& node, float to, double seconds);
    static Tween Fade(const Transform& node, float to, double seconds);

    // OutQuad unless set.
    Tween SetEase(Ease ease) const;
    Tween OnComplete(Action done) const;

    bool IsRunning() const;
    // With `complete`, first jumps to the end and runs the completion.
    void Kill(bool complete = false) const;

    struct State;

private:
    std::weak_ptr<State> state_;
};

}  // namespace brisko
