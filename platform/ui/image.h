// A picture on screen (Picture.qml).
#pragma once

#include <functional>
#include <string_view>

#include "platform/ui/graphic.h"
#include "platform/ui/mesh.h"
#include "platform/ui/sprite.h"

namespace brisko {

// Its colour multiplies the sprite's. Without a sprite it draws nothing.
class Image : public Graphic {
public:
    Image() = default;
    Image(const Node& node) : Graphic(Having(node, "resolution")) {}

    // A new image of 100 x 100.
    static Image Create(std::string_view name, const Node& parent);

    Sprite GetSprite() const;
    void SetSprite(const Sprite& sprite) const;

    // Draws what `build` gives in place of the rectangle, asking again whenever the image changes.
    // An empty function brings the rectangle back.
    void SetMeshBuilder(std::function<Mesh()> build) const;
};

}  // namespace brisko
