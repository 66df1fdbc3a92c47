/*
 * The canvas owns its timers through two lists: new ones wait in newTimers_ until OnFrame moves
 * them to timers_ and advances them. It also runs a scene-loaded callback on its first frame and
 * keeps one quit dialog context for reuse.
 */
#include "framework/ui/canvas/base_canvas.h"

#include "framework/events/notify_manager.h"
#include "framework/ui/dialogs/general_confirm_dialog_context.h"
#include "framework/ui/ui_manager.h"

namespace brisko {

std::shared_ptr<CanvasTimer> BaseCanvas::CreateTimer(float duration, float triggerPeriod) {
    const auto timer = std::make_shared<CanvasTimer>();
    timer->duration = duration;
    timer->triggerPeriod = triggerPeriod;
    // A timer callback may create timers while OnFrame loops over timers_, and growing that vector
    // would invalidate the loop.
    return newTimers_.emplace_back(timer);
}

std::shared_ptr<CanvasTimer> BaseCanvas::CreateInfiniteTimer(float triggerPeriod) {
    const auto timer = CreateTimer(0, triggerPeriod);
    // With a duration of 0 the timer would otherwise run out on its first advance.
    timer->infinite = true;
    return timer;
}

void BaseCanvas::OnFirstFrame() {
    const std::string scene = "Loading";
    UIManager& ui = UIManager::Instance();
    if (const Action loaded = ui.GetCallBackWhenSceneLoaded(scene)) loaded();
    ui.ResetSceneLoadedCallBack(scene);
}

void BaseCanvas::OnFrame() {
    // Erasing a frame late lets a TimeUpCallback revive its timer with StartRun(true).
    std::erase_if(timers_, [](const auto& timer) { return timer->IsTimeUp(); });
    timers_.insert(timers_.end(), newTimers_.begin(), newTimers_.end());
    newTimers_.clear();
    for (const auto& timer : timers_) timer->Core();
}

void BaseCanvas::ShowQuitGameDialog() {
    if (!quitGameDialog_) {
        quitGameDialog_ = std::make_shared<GeneralConfirmDialogContext>();
        quitGameDialog_->type = GeneralConfirmDialogContext::ButtonType::DoubleButton;
        quitGameDialog_->desc = "Quit";
    }
    if (quitGameDialog_->HasView()) return;
    UIManager::Instance().ShowDialog(quitGameDialog_);
    FireNotify(NotifyTypes::OnQuitGameDialogShow);
}

}  // namespace brisko
