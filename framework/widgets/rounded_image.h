// Draws an image with curved corners.
#pragma once

#include "platform/engine/component.h"
#include "platform/ui/image.h"

namespace brisko {

// Goes on an image's node, whose properties `cornerRadius` and `triangleNum` set the shape. For plain
// rounding, Picture's own `radius` is cheaper; this one can also make chamfers and facets.
class RoundedImage : public Component {
public:
    static constexpr int kMinTriangleNum = 1;
    static constexpr int kMaxTriangleNum = 20;

    // Three strips, and a fan of `triangleNum` triangles in each corner.
    static Mesh BuildMesh(Rect rect, float radius, int triangleNum, Color color);

private:
    void OnCreate() override;
    void OnDestroy() override { Image(GetNode()).SetMeshBuilder({}); }
};

}  // namespace brisko
