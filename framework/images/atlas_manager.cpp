/*
 * Loads sprite atlases by name and keeps them in a map in an engine slot, so that each name is
 * loaded once until ClearCache. Sprite lookups and atlas requests both go through that map.
 */
#include "framework/images/atlas_manager.h"

#include <map>

#include "platform/engine/engine.h"
#include "platform/ui/views.h"

namespace brisko::AtlasManager {
namespace {

struct AtlasCache : std::map<std::string, SpriteAtlas> {};

}  // namespace

SpriteAtlas GetSpriteAtlas(std::string_view name) {
    const auto [entry, isNew] = Engine::Current().Slot<AtlasCache>().try_emplace(std::string(name));
    if (isNew) entry->second = SpriteAtlas::Load("Export/SpriteAtlas/" + entry->first);
    return entry->second;
}

void OnAtlasRequested(std::string_view name, const std::function<void(const SpriteAtlas&)>& answer) {
    if (const SpriteAtlas atlas = GetSpriteAtlas(name)) answer(atlas);
}

Sprite GetSprite(std::string_view atlasName, std::string_view spriteName) {
    return GetSpriteAtlas(atlasName).GetSprite(spriteName);
}

void ClearCache() {
    Engine::Current().Slot<AtlasCache>().clear();
    // Comes after the clear, when the map no longer refers to any atlas.
    Views::UnloadUnusedResources();
}

}  // namespace brisko::AtlasManager
