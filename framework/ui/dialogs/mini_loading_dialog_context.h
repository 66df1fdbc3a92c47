// The spinner shown during a wait. Show it on the MostFront layer and destroy it when the wait ends; the
// same instance can be shown again.
#pragma once

#include "framework/ui/contexts/base_dialog_context.h"

namespace brisko {

class MiniLoadingDialogContext : public BaseDialogContext {
public:
    MiniLoadingDialogContext()
        : BaseDialogContext({"MiniLoadingDialogContext", "UI/Menus/Pages/UILoading/UIMiniLoading",
                             ViewCacheType::DontCache}) {}
};

}  // namespace brisko
