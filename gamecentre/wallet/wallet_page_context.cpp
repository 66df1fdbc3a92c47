/*
 * Shows the coin balance, written when the view is set up and again on BagUpdated, and leads to
 * the VIP page.
 */
#include "gamecentre/wallet/wallet_page_context.h"

#include "gamecentre/vip/vip_page_context.h"
#include "gamecentre/wallet/wallet_module.h"

namespace brisko {

WalletPageContext::WalletPageContext()
    : BasePageContext(
          {"WalletPageContext", "UI/Menus/Pages/UIWallet/UIWallet", ViewCacheType::AlwaysCached}) {}

bool WalletPageContext::SetupView() {
    ShowBalance();
    return false;
}

void WalletPageContext::BindViewCallbacks() {
    BindViewCallback(view.Find("TopGroup/BackButton"), [this] { BackPage(); });
    BindViewCallback(view.Find("VipNode/BtnVip"), [] {
        // Open may show just a tip while no VIP status is known; the analytics event is sent in
        // either case.
        VipPageContext::Open();
        TnBI::Instance().SendBriskoGameEvent(pb::BiEventBrisko::GAME_EVENT_SHOP_ENTER_VIP_BANNER);
    });
}

bool WalletPageContext::OnNotify(const Notify& notify) {
    if (notify.type == NotifyTypes::BagUpdated) ShowBalance();
    return false;
}

void WalletPageContext::ShowBalance() const {
    // Reads the wallet afresh, so the notification needs to carry no amount.
    Label(view.Find("TopGroup/CurrencyGroup/DiamondCountText"))
        .SetText(std::to_string(WalletModule::Instance().DiamondInWallet()));
}

}  // namespace brisko
