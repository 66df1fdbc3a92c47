#include "framework/ui/contexts/base_dialog_context.h"

#include "framework/ui/ui_manager.h"
#include "platform/base/log.h"

namespace brisko {

void BaseDialogContext::StartUp(const Node& canvas, const Node& parent) {
    BaseContext::StartUp(canvas, parent);
    view.SetAsLastSibling();
}

void BaseDialogContext::Destroy() {
    // The page's list may hold the last reference.
    KeepAliveThroughFrame();
    if (const auto page = pageContext.lock()) {
        std::erase_if(page->dialogContextList, [this](const auto& dialog) { return dialog.get() == this; });
    }
    if (IsDestroyed()) return;
    BaseContext::Destroy();
    UIManager::Instance().LockUI(false);
}

void BaseSequenceDialogContext::Destroy() {
    // The callback may well destroy the page, and with it this dialog again.
    if (IsDestroyed() || std::exchange(destroying_, true)) return;
    KeepAliveThroughFrame();
    if (const Action callback = onDestroy_) Contain(callback);
    destroying_ = false;
    BaseDialogContext::Destroy();
}

}  // namespace brisko
