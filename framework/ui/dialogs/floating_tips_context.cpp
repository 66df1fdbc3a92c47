/*
 * Writes the message into the view and starts a routine that destroys the tip three seconds later.
 */
#include "framework/ui/dialogs/floating_tips_context.h"

#include "framework/core/manager.h"
#include "platform/ui/label.h"

namespace brisko {
namespace {

constexpr double kTipSeconds = 3;

// Its routine is the tip's only owner.
Routine DelayClose(std::shared_ptr<BaseContext> tip) {
    // Unscaled time runs on while the game is paused or slowed.
    co_await WaitUnscaledSeconds(kTipSeconds);
    tip->Destroy();
}

}  // namespace

bool FloatingTipsContext::SetupView() {
    Label(view.Find("TextTips")).SetText(Desc);
    RoutineProvider::Instance().StartRoutine(DelayClose(shared_from_this()));
    return false;
}

}  // namespace brisko
