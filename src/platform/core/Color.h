// RGBA colour with float channels in 0..1 (values outside are allowed, e.g. for HDR intensities).
#pragma once

namespace mc {

// Every operator works on all four channels, alpha included, and nothing clamps, so halving opaque
// white gives 0.5 in each channel, alpha too. A default-constructed Color is transparent black,
// while three floats give an opaque one.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    // t is not clamped, so 2 overshoots b by the whole distance from a to b.
    static Color lerp(Color a, Color b, float t) { return a + (b - a) * t; }
    // From 0xRRGGBB.
    static constexpr Color hex(unsigned rgb, float alpha = 1.0f) {
        // Masking drops bits above the low 24: 0xFF8000 gives r 1, g 128/255 (about 0.502), b 0.
        return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f,
                alpha};
    }
};

}  // namespace mc
