/*
 * Creates a reward cell from its asset and fills in the icon and the amount, so a quantity of 5
 * reads x5.
 */
#include "gamecentre/rewards/ui_reward_item.h"

#include <fmt/format.h>

#include "framework/images/atlas_manager.h"
#include "platform/ui/views.h"

namespace brisko {

UIRewardItem& UIRewardItem::Get(const Node& parent) {
    return Views::Instantiate(UIRewardItemView::AssetPath, parent).AddComponent<UIRewardItem>();
}

void UIRewardItem::Init(const ItemData& data, bool hideText) {
    // The nodes are looked up anew on each call, so Init relies on no earlier setup of the
    // component.
    UIRewardItemView view;
    view.FindChildren(GetNode());
    view.icon.SetSprite(AtlasManager::GetSprite("RewardIconAtlas", data.IconName));
    view.transform.SetFlag("spinCoin", data.IconName == RewardIconConstants::SpinCoin);
    view.numText.SetText(fmt::format("x{}", data.Quantity));
    view.numText.SetActive(!hideText);
}

}  // namespace brisko
