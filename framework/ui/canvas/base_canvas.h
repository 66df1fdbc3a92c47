// The component on the node that a scene's UI hangs under. It runs the canvas timers.
#pragma once

#include <memory>
#include <vector>

#include "framework/ui/canvas/canvas_timer.h"
#include "platform/engine/component.h"

namespace brisko {

class GeneralConfirmDialogContext;

class BaseCanvas : public Component {
public:
    // A new timer is running, and first advances in the next frame.
    std::shared_ptr<CanvasTimer> CreateTimer(float duration, float triggerPeriod = 0);
    std::shared_ptr<CanvasTimer> CreateInfiniteTimer(float triggerPeriod);

    // Does nothing while the confirmation is open.
    void ShowQuitGameDialog();
    virtual void ClearAllWidgetContext() {}

protected:
    BaseCanvas() = default;

    // An override of either calls it.
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    std::vector<std::shared_ptr<CanvasTimer>> timers_;
    std::vector<std::shared_ptr<CanvasTimer>> newTimers_;
    std::shared_ptr<GeneralConfirmDialogContext> quitGameDialog_;
};

// The kind of canvas under which contexts count how often they are shown.
class MainCanvas : public BaseCanvas {
public:
    void InitMainPageContexts() {}
};

}  // namespace brisko
