/*
 * Keeps colours in two forms: floats for arithmetic and blending, and bytes for drawing. The
 * operators do not clamp, so sums, differences and products may leave [0, 1]; ToColor32 clamps
 * them when it narrows the result to bytes.
 */
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace bopli {

// 8-bit straight-alpha colour, the form draw commands and vertices carry.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color32&) const = default;
};

// Straight-alpha colour with components in [0, 1].
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        // Each shift brings one channel into the low byte and the mask drops the rest, so bits
        // above the lowest 24 are ignored. 0xFF8000 gives r = 1, g = 128/255 (about 0.502), b = 0.
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f,
                alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    // Component-wise: tinting.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;

    // t is not clamped: a value outside [0, 1] extrapolates, alpha included.
    static constexpr Color Mix(Color from, Color to, float t) {
        return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t),
                Lerp(from.a, to.a, t)};
    }

    Color32 ToColor32() const {
        // Adding 0.5 before the cast truncates rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and
        // 1 gives 255.5, which still fits as 255.
        auto byte = [](float v) { return static_cast<uint8_t>(Clamp01(v) * 255.0f + 0.5f); };
        return {byte(r), byte(g), byte(b), byte(a)};
    }
};

}  // namespace bopli
