// Materials of a renderer's own, the blend settings of the bloom, and the grey look.
#pragma once

#include "platform/ui/shaders.h"

namespace brisko {
namespace GraphicsUtils {

// Gives the renderer a copy of `target` that it may change without changing anyone else's.
void CreateAndAssignInstancedMaterial(Renderer& renderer, const Material& target);
bool IsInstancedMaterial(const Material* material);
void TryCleanRendererInstancedMaterial(Renderer* renderer);

void SetShaderBloomMaxBlendParams();
// Qt Quick ships its shaders compiled, so there is nothing to prepare.
inline void WarmupAllShaders() {}

}  // namespace GraphicsUtils

namespace Util::Utils {

inline Material UiGreyMat() { return {.name = "UI/UIGrey", .grey = true}; }
inline void SetUIGrey(const Graphic& graphic, bool isGrey) { graphic.SetGrey(isGrey); }

}  // namespace Util::Utils
}  // namespace brisko
