// The VIP page: the membership, the time that is left of it, and the daily grant.
#pragma once

#include "framework/scheduling/update_event_scheduler.h"
#include "framework/ui/contexts/base_page_context.h"
#include "gamecentre/vip/ui_vip_view.h"

namespace brisko {

class VipPageContext : public BasePageContext, public IUpdateable {
public:
    // While no status is known it asks for one and shows a tip instead of the page.
    static void Open();

    VipPageContext();

    void Refresh();
    // Writes the remaining time; runs every second.
    void Update() override;
    void Destroy() override;

private:
    bool SetupView() override;
    void BindViewCallbacks() override;
    bool OnNotify(const Notify& notify) override;
    void OnClickClaim();

    UIVipView nodes_;
    Label playerNameText_;
    Label untilTimeText_;
    Label descText_;
    bool claiming_ = false;
};

}  // namespace brisko
