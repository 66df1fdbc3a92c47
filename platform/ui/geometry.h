// The small values that the UI handles speak in. Unless a comment says otherwise, y points up.
#pragma once

#include <algorithm>
#include <cstdint>

namespace brisko {

struct Vec2 {
    float x = 0, y = 0;

    bool operator==(const Vec2&) const = default;
    Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    // Saves the square root when only comparing distances: (3, 4) gives 25, to be held against a
    // radius of 5 squared.
    float SquaredLength() const { return x * x + y * y; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    static constexpr Vec3 All(float value) { return {value, value, value}; }

    bool operator==(const Vec3&) const = default;
    Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    float SquaredLength() const { return x * x + y * y + z * z; }
    Vec2 XY() const { return {x, y}; }
};

// The default, with w = 1 and the rest 0, is no rotation.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    // In degrees.
    Vec3 EulerAngles() const;
};

// (x, y) is the corner with the smallest coordinates.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    bool operator==(const Rect&) const = default;
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    // The left and lower edges belong to the rectangle, the right and upper ones do not, so a
    // point on the border of two neighbours is in just one of them. {0, 0, 10, 10} holds (0, 0)
    // but not (10, 5), and a rectangle without width or height holds nothing.
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    // Color::FromRgb(0xFF8500)
    static constexpr Color FromRgb(uint32_t rgb) {
        // 0xFF8500 gives 255, 133 and 0. Bits above the lowest 24 are masked away, and the colour
        // is opaque.
        return FromBytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255);
    }

    bool operator==(const Color&) const = default;
    // 0xRRGGBB
    uint32_t Rgb() const {
        const auto byte = [](float part) {
            // Clamping comes first, because a part above 1 would spill into the next channel and a
            // negative one has no unsigned value. Adding 0.5 rounds to the nearest, so 0.5 becomes
            // 128, and a byte from FromBytes comes back unchanged.
            return static_cast<uint32_t>(std::clamp(part, 0.f, 1.f) * 255 + 0.5f);
        };
        // Alpha is left out, so a trip through Rgb and FromRgb makes a colour opaque.
        return byte(r) << 16 | byte(g) << 8 | byte(b);
    }
};

// `t` is not clamped.
template <class T>
T Lerp(T from, T to, float t) {
    // With from = 10, to = 20 and t = 1.5 this gives 25.
    return from + (to - from) * t;
}

}  // namespace brisko
