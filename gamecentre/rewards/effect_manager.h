// Flies reward icons across the effects layer. Positions are in world space.
#pragma once

#include "framework/core/singleton.h"
#include "gamecentre/rewards/item_data.h"

namespace brisko {

class EffectManager : public Singleton<EffectManager> {
public:
    // The callback runs once the icon has arrived and is gone.
    void FlyItem(const ItemData& data, Vec3 from, Vec3 to, float scaleTo, Action callback, double seconds);
    // Spin coins have no flight to show.
    void FlySpinCoin(Vec3 /*from*/, Vec3 /*to*/, double /*seconds*/) {}
};

}  // namespace brisko
