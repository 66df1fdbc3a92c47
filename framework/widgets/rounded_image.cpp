/*
 * Replaces an image's mesh with one built from its rectangle, colour and two properties, which are
 * read again on each build. BuildMesh lays down twelve fixed vertices first, then adds the corner
 * fans, which refer to four of those by index.
 */
#include "framework/widgets/rounded_image.h"

#include <cmath>
#include <numbers>

namespace brisko {

void RoundedImage::OnCreate() {
    const Image image = GetNode();
    image.SetMeshBuilder([image] {
        return BuildMesh(image.LocalRect(), static_cast<float>(image.Number("cornerRadius")),
                         static_cast<int>(image.Number("triangleNum", kMaxTriangleNum)), image.GetColor());
    });
}

Mesh RoundedImage::BuildMesh(Rect rect, float radius, int triangleNum, Color color) {
    if (rect.width <= 0 || rect.height <= 0) return {};
    // At most half the shorter side, so that corners never overlap: a 100 by 40 image with radius
    // 30 gets 20.
    const float r = std::clamp(radius, 0.f, std::min(rect.width, rect.height) / 2);
    const int fan = std::clamp(triangleNum, kMinTriangleNum, kMaxTriangleNum);

    // These indexes rely on the order of the add calls below: 0 and 1 are the left edge, 2 to 5
    // and 6 to 9 the two inner columns from top to bottom, 10 and 11 the right edge.
    Mesh mesh{.triangles = {{1, 0, 3}, {1, 3, 4}, {5, 2, 6}, {5, 6, 9}, {8, 7, 10}, {8, 10, 11}}};
    const auto add = [&](Vec2 at) {
        mesh.vertices.push_back({at, color, {(at.x - rect.x) / rect.width, (at.y - rect.y) / rect.height}});
    };

    const float x0 = rect.x, x1 = rect.x + rect.width, y0 = rect.y, y1 = rect.y + rect.height;
    for (const float y : {y1 - r, y0 + r}) add({x0, y});
    for (const float x : {x0 + r, x1 - r}) {
        for (const float y : {y1, y1 - r, y0 + r, y0}) add({x, y});
    }
    for (const float y : {y1 - r, y0 + r}) add({x1, y});

    // Counter-clockwise from the top right.
    constexpr int kCornerCentres[] = {7, 3, 4, 8};
    for (int corner = 0; corner < 4; ++corner) {
        const int centre = kCornerCentres[corner];
        const int first = static_cast<int>(mesh.vertices.size());
        for (int step = 0; step <= fan; ++step) {
            // With a fan of 2, step 1 of the second corner is at 90 * 3 / 2 = 135 degrees.
            const float angle = std::numbers::pi_v<float> / 2 * static_cast<float>(corner * fan + step) /
                                static_cast<float>(fan);
            add(mesh.vertices[static_cast<size_t>(centre)].position +
                Vec2{std::cos(angle), std::sin(angle)} * r);
            // Step 0 has no earlier point to join. The order of the corners gives the same winding
            // as the strips.
            if (step > 0) mesh.triangles.push_back({centre, first + step, first + step - 1});
        }
    }
    return mesh;
}

}  // namespace brisko
