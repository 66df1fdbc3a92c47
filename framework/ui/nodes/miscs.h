// Loading of a packaged resource by path, and texts that several layers share.
#pragma once

#include <string_view>

namespace brisko {

enum class BundleType { DATA_FILE, RESOURCE_FILE };

namespace Miscs {

// T is ViewTemplate, Sprite, Texture or SpriteAtlas; the path has no extension. Empty when there is no such
// resource.
template <class T>
T LoadResource(std::string_view path, BundleType = BundleType::RESOURCE_FILE) {
    return T::Load(path);
}

}  // namespace Miscs

namespace MessageDefine {

inline constexpr char MSG_DISK_FULL_ERROR[] =
    "You do not have enough disk space available to run this game. Please free up some disk space and then "
    "try again.";

}  // namespace MessageDefine

// What a hosted game reports through the bridge.
namespace PlayerActionEnum {

inline constexpr char PASS_LEVEL[] = "PassLevel";
inline constexpr char USE_BOOST[] = "UseBoost";
inline constexpr char COST_GAME_CURRENCY[] = "CostGameCurrency";

}  // namespace PlayerActionEnum
}  // namespace brisko
