// The packaged sprite atlases, the folders under Export/SpriteAtlas/, by name.
#pragma once

#include <functional>
#include <string_view>

#include "platform/ui/sprite.h"

namespace brisko::AtlasManager {

// Empty when there is no such atlas; that too is remembered.
SpriteAtlas GetSpriteAtlas(std::string_view name);
inline void PreloadSpriteAtlas(std::string_view name) { GetSpriteAtlas(name); }
// Leaves a request for a missing atlas unanswered.
void OnAtlasRequested(std::string_view name, const std::function<void(const SpriteAtlas&)>& answer);

// Empty when the atlas or the sprite is missing.
Sprite GetSprite(std::string_view atlasName, std::string_view spriteName);

void ClearCache();

}  // namespace brisko::AtlasManager
