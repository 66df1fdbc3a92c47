// A context that opens over a page and belongs to it.
#pragma once

#include <memory>

#include "framework/ui/contexts/base_context.h"

namespace brisko {

class BasePageContext;

class BaseDialogContext : public BaseContext {
public:
    // Set by UIManager::ShowDialog.
    std::weak_ptr<BasePageContext> pageContext;

    void StartUp(const Node& canvas, const Node& parent) override;
    // Also lifts any input lock.
    void Destroy() override;
    // Whether the dialog survives when its page is started again.
    virtual bool NeedRecoverWhenPageStartUp() { return true; }

protected:
    explicit BaseDialogContext(ContextPattern pattern = {}, UIType layer = UIType::Dialog)
        : BaseContext(std::move(pattern), layer) {}
};

// A dialog that tells when it is about to go, so that the next can follow.
class BaseSequenceDialogContext : public BaseDialogContext {
public:
    void SetDestroyCallBack(Action callback) { onDestroy_ = std::move(callback); }
    void Destroy() override;

protected:
    using BaseDialogContext::BaseDialogContext;

private:
    Action onDestroy_;
    bool destroying_ = false;
};

// A tutorial's dialog. Its page neither restarts nor counts it.
class NewbieDialogContext : public BaseDialogContext {
public:
    std::weak_ptr<BaseContext> referredContext;

    void SetAvailable(bool /*available*/) {}
};

}  // namespace brisko
