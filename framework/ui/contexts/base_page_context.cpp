/*
 * Extends a context's start, hiding and end to the dialogs in dialogContextList. A dialog takes
 * itself off that list when destroyed, so loops that may destroy one walk a copy, which also keeps
 * the dialogs alive meanwhile. On a restart, dialogs that need no recovery go first, then the page
 * starts, then the surviving dialogs start over it.
 */
#include "framework/ui/contexts/base_page_context.h"

#include "framework/events/notify_manager.h"
#include "framework/ui/contexts/base_dialog_context.h"
#include "framework/ui/ui_manager.h"

namespace brisko {
namespace {

bool IsNewbie(const BaseDialogContext& dialog) { return dynamic_cast<const NewbieDialogContext*>(&dialog); }

}  // namespace

void BasePageContext::StartUp(const Node& canvas, const Node& parent) {
    for (const auto& dialog : std::vector(dialogContextList)) {
        if (!dialog->NeedRecoverWhenPageStartUp()) dialog->Destroy();
    }
    // Dialogs that the page opens while it starts are running already.
    const auto toRestore = dialogContextList;
    HandleBackButton();
    BaseContext::StartUp(canvas, parent);
    for (const auto& dialog : toRestore) {
        // Starting the page may have destroyed a dialog that the copy still holds.
        if (IsNewbie(*dialog) || dialog->IsDestroyed()) continue;
        // It was hidden with the page, and StartUp leaves an existing view as it finds it.
        dialog->View().SetActive(true);
        // The parent matters only to a dialog that must get a new view, which then becomes a
        // sibling of the page's view.
        dialog->StartUp(canvas, view.Parent());
    }
}

void BasePageContext::SetActive(bool enabled) {
    for (const auto& dialog : std::vector(dialogContextList)) dialog->SetActive(enabled);
    BaseContext::SetActive(enabled);
}

void BasePageContext::DestroyDialogs() {
    for (const auto& dialog : std::vector(dialogContextList)) dialog->Destroy();
}

void BasePageContext::Destroy() {
    DestroyDialogs();
    BaseContext::Destroy();
}

void BasePageContext::Clear() {
    DestroyDialogs();
    // A sequence dialog that is in the middle of its own Destroy returns early and stays listed,
    // so the list is emptied here too.
    dialogContextList.clear();
    Destroy();
}

void BasePageContext::BackPage() { UIManager::Instance().BackPage(); }

void BasePageContext::BackToMainMenuPage() { UIManager::Instance().BackToMainMenuPage(); }

void BasePageContext::HandleBackButton() const {
    FireNotify(NotifyTypes::SetBackButtonActive, config.contextName != MainPageContext::kName);
}

bool BasePageContext::CheckHasDialogExceptNewbie(bool ignoreDialogInPage) const {
    return std::ranges::any_of(dialogContextList, [&](const auto& dialog) {
        if (IsNewbie(*dialog) || !dialog->HasView()) return false;
        // A view placed straight under the canvas has the root as its grandparent; one inside a
        // holder such as "Dialogs" has the canvas there and does not count.
        return !ignoreDialogInPage || dialog->View().Parent().Parent() == Engine::Current().Root();
    });
}

std::shared_ptr<NewbieDialogContext> BasePageContext::TryToGetNewbieDialogContext() const {
    for (const auto& dialog : dialogContextList) {
        if (IsNewbie(*dialog) && dialog->HasView())
            return std::static_pointer_cast<NewbieDialogContext>(dialog);
    }
    return nullptr;
}

}  // namespace brisko
