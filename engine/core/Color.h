#pragma once

#include "engine/core/Math.h"

namespace bopli {

// A colour with straight (not premultiplied) alpha, channels 0..1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr bool operator==(const Color&) const = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static Color Mix(Color from, Color to, float t) {
        return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t),
                Lerp(from.a, to.a, t)};
    }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

}  // namespace bopli
