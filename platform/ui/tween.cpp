/*
 * Steps values over game time. Each factory adds a State to the list in the engine's Tweens slot,
 * which on construction hooks into the frame signal; each frame then advances the states and drops
 * those that have ended. The list owns the states and handles only watch them, so calls on a
 * handle do nothing once its tween is dropped.
 */
#include "platform/ui/tween.h"

#include <QEasingCurve>

#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/time.h"

namespace brisko {

struct Tween::State {
    Node owner;
    double seconds = 0;
    // Takes the eased progress.
    std::function<void(float)> apply;
    Ease ease = Ease::OutQuad;
    Action done;
    double elapsed = 0;
    bool ended = false;

    bool IsRunning() const { return !ended && owner; }

    void Advance(double delta) {
        // Indexed by Ease, so the order must match that enum: OutQuad is 2 in both.
        constexpr QEasingCurve::Type kCurves[] = {QEasingCurve::Linear,   QEasingCurve::InQuad,
                                                  QEasingCurve::OutQuad,  QEasingCurve::InOutQuad,
                                                  QEasingCurve::OutCubic, QEasingCurve::OutBack};
        if (!IsRunning()) return;
        // The last step applies exactly 1, however long the frame was. A duration of 0 completes
        // here and never reaches the division.
        if ((elapsed += delta) >= seconds) return Complete();
        apply(static_cast<float>(
            QEasingCurve(kCurves[static_cast<int>(ease)]).valueForProgress(elapsed / seconds)));
    }

    void Complete() {
        // Set before the callbacks, so that a Kill from inside them returns at once instead of
        // completing twice.
        ended = true;
        apply(1);
        if (done) done();
    }
};

namespace {

class Tweens {
public:
    Tweens() {
        Engine::Current().frameStarted.Add([this] { Advance(); });
    }

    std::vector<std::shared_ptr<Tween::State>> running;

private:
    void Advance() {
        // Goes through a copy, because a callback may start a tween and growing the list would
        // invalidate the loop.
        for (const auto& tween : std::vector(running)) Contain([&] { tween->Advance(Time::Delta()); });
        std::erase_if(running, [](const auto& tween) { return !tween->IsRunning(); });
    }
};

}  // namespace

Tween Tween::Value(const Node& owner, float from, float to, double seconds,
                   std::function<void(float)> apply) {
    // OutBack passes 1 on its way, and lerp follows: from 0 to 10, a progress of 1.1 gives 11.
    const auto applyValue = [=](float progress) { apply(std::lerp(from, to, progress)); };
    Tween tween;
    tween.state_ = Engine::Current().Slot<Tweens>().running.emplace_back(
        std::make_shared<State>(State{owner, seconds, applyValue}));
    return tween;
}

Tween Tween::Move(const Transform& node, Vec3 to, double seconds) {
    return Value(node, 0, 1, seconds,
                 [=, from = node.Position()](float t) { node.SetPosition(Lerp(from, to, t)); });
}

Tween Tween::Scale(const Transform& node, float to, double seconds) {
    // Starts from the x scale alone, so an uneven scale becomes uniform at the first step.
    return Value(node, node.LocalScale().x, to, seconds, [node](float scale) { node.SetLocalScale(scale); });
}

Tween Tween::Fade(const Transform& node, float to, double seconds) {
    return Value(node, node.Opacity(), to, seconds, [node](float opacity) { node.SetOpacity(opacity); });
}

Tween Tween::SetEase(Ease ease) const {
    if (const auto state = state_.lock()) state->ease = ease;
    return *this;
}

Tween Tween::OnComplete(Action done) const {
    if (const auto state = state_.lock()) state->done = std::move(done);
    return *this;
}

bool Tween::IsRunning() const {
    const auto state = state_.lock();
    return state && state->IsRunning();
}

void Tween::Kill(bool complete) const {
    if (!IsRunning()) return;
    const auto state = state_.lock();
    state->ended = true;
    if (complete) state->Complete();
}

}  // namespace brisko
