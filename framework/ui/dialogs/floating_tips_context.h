// A short message that floats over everything and closes itself. UIManager::ShowFloatingTips shows one.
#pragma once

#include <string>

#include "framework/ui/contexts/base_context.h"

namespace brisko {

class FloatingTipsContext : public BaseContext {
public:
    std::string Desc;

    FloatingTipsContext()
        : BaseContext(
              {"FloatingTipsContext", "UI/Menus/Pages/UICommon/UIFloatingTips", ViewCacheType::DontCache}) {}

private:
    bool SetupView() override;
};

}  // namespace brisko
