// A reward to show or to fly across the screen.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/geometry.h"

namespace brisko {

// Sprites of "RewardIconAtlas".
namespace RewardIconConstants {

inline constexpr const char* BriskoCoin = "Dial_Prop_06";
inline constexpr const char* SpinCoin = "Icon_SpinCoin";
inline constexpr const char* Vip = "Dial_Prop_04";

}  // namespace RewardIconConstants

struct ItemData {
    std::string IconName;
    int64_t Quantity = 0;
    // Asks for a spin-coin flight to the world position FlyTo when the reward dialog closes.
    bool ShouldFly = false;
    Vec3 FlyTo{};
};

}  // namespace brisko
