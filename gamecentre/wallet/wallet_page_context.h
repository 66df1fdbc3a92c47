// The page that shows the coin balance and leads on to the VIP page.
#pragma once

#include "framework/ui/contexts/base_page_context.h"

namespace brisko {

class WalletPageContext : public BasePageContext {
public:
    WalletPageContext();

private:
    bool SetupView() override;
    void BindViewCallbacks() override;
    bool OnNotify(const Notify& notify) override;
    void ShowBalance() const;
};

}  // namespace brisko
