// What the scene's shaders share, and the material that a node is drawn with.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/ui/graphic.h"

namespace brisko {

struct Shaders {
    static Shaders& Current() { return Engine::Current().Slot<Shaders>(); }

    std::map<std::string, int> globalInts;
    // The oldest kind of graphics device, which lacks the blend operation Max.
    bool isOpenGLES2 = false;
};

// Draws its node, a Graphic, with a material that other renderers may share.
class Renderer : public Component {
public:
    std::shared_ptr<Material> sharedMaterial;

private:
    void OnLateFrame() override {
        if (!sharedMaterial) return;
        const Graphic graphic = GetNode();
        graphic.SetColor(sharedMaterial->color);
        graphic.SetGrey(sharedMaterial->grey);
    }
};

}  // namespace brisko
