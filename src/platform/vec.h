/*
 * Plain value types with component-wise arithmetic, usable in constant expressions apart from
 * `length`. Cells convert to world vectors only when asked, and no conversion goes back.
 */
#pragma once
// Small vector types: world positions (Vec2, Vec3) and grid cells (Vec2i).
#include <cmath>
#include <compare>

namespace cg {

struct Vec2i {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(Vec2i, Vec2i) = default;
    // Orders by x, then y, so {1, 9} comes before {2, 0}; this lets cells serve as keys in ordered
    // containers.
    friend constexpr auto operator<=>(Vec2i, Vec2i) = default;
    constexpr Vec2i operator+(Vec2i o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2i operator-(Vec2i o) const { return {x - o.x, y - o.y}; }
};

struct Vec2 {
    float x = 0;
    float y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float px, float py) : x(px), y(py) {}
    // Explicit, so that a cell is not mistaken for a world position unnoticed.
    constexpr explicit Vec2(Vec2i v) : x(static_cast<float>(v.x)), y(static_cast<float>(v.y)) {}
    friend constexpr bool operator==(Vec2, Vec2) = default;
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;
    friend constexpr bool operator==(Vec3, Vec3) = default;
    // Drops z.
    constexpr Vec2 xy() const { return {x, y}; }
};

}  // namespace cg
