/*
 * Shows received rewards in a dialog, with one cell for each item. Open wraps the items in a
 * context and hands it to UIManager, and BindViewCallbacks builds the cells. The OK button and the
 * backdrop both lead to OnOK, which asks for the flights, fires BagUpdated and destroys the
 * dialog.
 */
#include "gamecentre/rewards/ui_common_reward_context.h"

#include "framework/events/notify_manager.h"
#include "framework/ui/ui_manager.h"
#include "gamecentre/rewards/effect_manager.h"
#include "gamecentre/rewards/ui_reward_item.h"

namespace brisko {

void UICommonRewardContext::Open(std::string rewardIcon, int64_t quantity) {
    // ShouldFly keeps its default of false, so a reward opened this way asks for no flight.
    Open({ItemData{std::move(rewardIcon), quantity}});
}

void UICommonRewardContext::Open(std::vector<ItemData> items) {
    UIManager::Instance().ShowDialog(std::make_shared<UICommonRewardContext>(std::move(items)),
                                     UIType::Dialog);
}

UICommonRewardContext::UICommonRewardContext(std::vector<ItemData> items)
    : BaseDialogContext(
          {"UICommonReward", "UI/Menus/Pages/UICommon/UICommonReward", ViewCacheType::DontCache}),
      items_(std::move(items)) {}

void UICommonRewardContext::BindViewCallbacks() {
    UICommonRewardView nodes;
    nodes.FindChildren(view);
    for (const Button& button : {nodes.okButton, nodes.backdrop})
        BindViewCallback(button, [this] { OnOK(); });

    // A page that starts again binds its dialogs again.
    for (const Node& cell : std::exchange(cells_, {})) cell.DestroyNow();
    // Cells are added in the order of items_, because OnOK pairs the two lists by index.
    for (const ItemData& item : items_) {
        UIRewardItem& cell = UIRewardItem::Get(nodes.rewardGroup);
        cell.Init(item, false);
        cells_.emplace_back(cell.GetNode());
    }
}

void UICommonRewardContext::OnOK() {
    for (size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].ShouldFly)
            EffectManager::Instance().FlySpinCoin(cells_[i].Position(), items_[i].FlyTo, 0.5);
    }
    FireNotify(NotifyTypes::BagUpdated);
    Destroy();
}

}  // namespace brisko
