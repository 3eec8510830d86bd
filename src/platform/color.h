#pragma once
// A colour with opacity, each channel in [0, 1].
namespace cg {

struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;
    friend constexpr bool operator==(Color, Color) = default;
};

}  // namespace cg
