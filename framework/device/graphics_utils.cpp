/*
 * Gives renderers materials of their own and sets the global blend mode of the bloom. A marker at
 * the end of a material's name is all that tells a copy from a shared one, so renaming a copy must
 * keep it.
 */
#include "framework/device/graphics_utils.h"

namespace brisko::GraphicsUtils {
namespace {

constexpr const char* kCopyMarker = "#copy#";

enum BlendFactor { kZero = 0, kOne = 1 };
enum BlendOperation { kAdd = 0, kMax = 4 };

}  // namespace

void CreateAndAssignInstancedMaterial(Renderer& renderer, const Material& target) {
    auto& material = renderer.sharedMaterial;
    Material copy = target;
    // An existing copy is overwritten in place and keeps its name, so the marker is not added
    // again.
    if (IsInstancedMaterial(material.get())) {
        copy.name = material->name;
        *material = std::move(copy);
    } else {
        copy.name += kCopyMarker;
        material = std::make_shared<Material>(std::move(copy));
    }
}

bool IsInstancedMaterial(const Material* material) {
    return material && material->name.ends_with(kCopyMarker);
}

void TryCleanRendererInstancedMaterial(Renderer* renderer) {
    if (renderer && IsInstancedMaterial(renderer->sharedMaterial.get())) renderer->sharedMaterial.reset();
}

void SetShaderBloomMaxBlendParams() {
    Shaders& shaders = Shaders::Current();
    // Core OpenGL ES 2 has no max blending. There, zero times the source plus one times the
    // destination leaves the destination as it was; elsewhere the larger value wins.
    shaders.globalInts["_GlobalBloomMaxBlendSrc"] = kOne;
    shaders.globalInts["_GlobalBloomMaxBlendDst"] = shaders.isOpenGLES2 ? kZero : kOne;
    shaders.globalInts["_GlobalBloomMaxBlendOp"] = shaders.isOpenGLES2 ? kAdd : kMax;
}

}  // namespace brisko::GraphicsUtils
