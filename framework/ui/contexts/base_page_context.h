// A context that fills the screen, sits on the page stack and owns the dialogs opened over it.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/ui/contexts/base_context.h"

namespace brisko {

class BaseDialogContext;
class NewbieDialogContext;

class BasePageContext : public BaseContext {
public:
    // In opening order.
    std::vector<std::shared_ptr<BaseDialogContext>> dialogContextList;

    // These three take the page's dialogs along.
    void StartUp(const Node& canvas, const Node& parent) override;
    void SetActive(bool enabled) override;
    void Destroy() override;

    virtual void BackPage();
    virtual void BackToMainMenuPage();
    virtual void OnLandedFromBackPage() { HandleBackButton(); }

    // With `ignoreDialogInPage`, only a dialog directly under the canvas counts.
    bool CheckHasDialogExceptNewbie(bool ignoreDialogInPage) const;
    std::shared_ptr<NewbieDialogContext> TryToGetNewbieDialogContext() const;
    // Destroys the dialogs, then the page.
    void Clear();

protected:
    explicit BasePageContext(ContextPattern pattern = {}) : BaseContext(std::move(pattern), UIType::Page) {}

private:
    void HandleBackButton() const;
    void DestroyDialogs();
};

// Stands in for the top page while the stack is empty. It never has a view.
class EmptyPageContext : public BasePageContext {
public:
    EmptyPageContext() : BasePageContext({.contextName = "EmptyPageContext"}) {}
};

// The page that back navigation never leaves, and falls back on when it has emptied the stack.
class MainPageContext : public BasePageContext {
public:
    static constexpr char kName[] = "MainPageContext";

    MainPageContext()
        : BasePageContext({.contextName = kName, .viewAssetPath = "UI/Menus/Pages/UICommon/UIMainPage"}) {}
};

}  // namespace brisko
