// Triangles that an image draws in place of its rectangle.
#pragma once

#include <array>
#include <vector>

#include "platform/ui/geometry.h"

namespace brisko {

struct Vertex {
    // In the node's own space, as Transform::LocalRect.
    Vec2 position;
    Color color;
    // (0, 0) is the sprite's lower left corner.
    Vec2 uv;
};

// A triangle takes the colour of its first vertex.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::array<int, 3>> triangles;
};

}  // namespace brisko
