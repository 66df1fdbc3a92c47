/*
 * Puts a reward icon without its amount on the effects layer, then scales and moves it over the
 * same span of time.
 */
#include "gamecentre/rewards/effect_manager.h"

#include "framework/ui/ui_manager.h"
#include "gamecentre/rewards/ui_reward_item.h"
#include "platform/ui/tween.h"

namespace brisko {

void EffectManager::FlyItem(const ItemData& data, Vec3 from, Vec3 to, float scaleTo, Action callback,
                            double seconds) {
    UIRewardItem& item = UIRewardItem::Get(UIManager::Instance().GetUIHolder(UIType::Effects));
    item.Init(data, true);
    const Transform cell = item.GetNode();
    cell.SetPosition(from);
    Tween::Scale(cell, scaleTo, seconds);
    // The lambda holds the cell and the callback itself, since the flight outlasts this call.
    Tween::Move(cell, to, seconds).OnComplete([cell, callback = std::move(callback)] {
        cell.DestroyNow();
        if (callback) callback();
    });
}

}  // namespace brisko
