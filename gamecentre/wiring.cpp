/*
 * Lets lower layers reach the game catalogue, the wallet, the VIP status and the hub page without
 * depending on the classes behind them. Each adapter implements a port's interface, holds no state
 * and passes its calls on to a module's singleton or to the UI manager. PlugGameCentrePorts
 * registers the adapters, and callers such as the bridge's commands then get them through Port.
 */
#include "gamecentre/wiring.h"

#include "framework/ui/ui_manager.h"
#include "gamecentre/catalogue/game_center_module.h"
#include "gamecentre/hub/game_center_page_context.h"
#include "gamecentre/vip/vip_module.h"
#include "gamecentre/wallet/wallet_module.h"
#include "gamehost/ports.h"

namespace brisko {
namespace {

class GameCatalogue final : public IGameCatalogue {
    static GameCenterModule& Module() { return GameCenterModule::Instance(); }

    // Null until the remote data has been fetched, so a caller can tell a list that has not come
    // yet from one that is empty.
    const GameVersionList* FetchedGameList() const override {
        return Module().FetchedRemoteData() ? &Module().GameInfoList() : nullptr;
    }
    void RequestGameList() override { Module().RequestGameList(); }
    void RequestH5GameRecommendList(const std::string& scheme) override {
        Module().RequestH5GameRecommendList(scheme);
    }
    Json GetRecommendList(const std::string& scheme) const override {
        return WriteJson(Module().GetRecommendList(scheme));
    }
};

class Wallet final : public IWallet {
    static WalletModule& Module() { return WalletModule::Instance(); }

    bool Synched() const override { return Module().Synched(); }
    uint64_t DiamondInWallet() const override { return Module().DiamondInWallet(); }
    void RequestSynchBag() override { Module().RequestSynchBag(); }
    // The bag may be null, as when the backend's answer to a spend carried none; it is passed on
    // as it is, with the scheme beside the reason for the change.
    void OnSpentInGame(const pb::Bag* bag, const std::string& scheme) override {
        Module().OnBagUpdated(
            bag, TnBI::ItemChangeReasonArgs{pb::BiEventBrisko::ITEM_CHANGE_REASON_EXPEND_GAME, scheme});
    }
};

class HubPage final : public IHubPage {
    // The hub that a game was opened from is gone back to: a new one on top of it after every visit would
    // pile up hubs, and their memory, without end.
    void Show(const std::string& jumpPath) override {
        UIManager& ui = UIManager::Instance();
        // The jump path reaches the hub either way: a new hub takes it in its constructor, one
        // that was gone back to gets it through JumpTo.
        if (!ui.BackPageTo(GameCenterPageContext::kName))
            return ui.ShowPage(std::make_shared<GameCenterPageContext>(jumpPath), UIType::Page);
        if (const auto hub = std::dynamic_pointer_cast<GameCenterPageContext>(ui.TopPage()))
            hub->JumpTo(jumpPath);
    }
};

class VipStatus final : public IVipStatus {
    bool IsVip() const override { return VipModule::Instance().IsVip(); }
};

}  // namespace

void PlugGameCentrePorts() {
    Port<IGameCatalogue>::Plug<GameCatalogue>();
    Port<IWallet>::Plug<Wallet>();
    Port<IVipStatus>::Plug<VipStatus>();
    Port<IHubPage>::Plug<HubPage>();
}

}  // namespace brisko
