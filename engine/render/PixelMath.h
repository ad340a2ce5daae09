#pragma once

#include <cstdint>

// Premultiplied RGBA8 arithmetic, R in the low byte.
namespace bopli::pixel {

inline uint32_t Pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    return r | (g << 8) | (b << 16) | (a << 24);
}

// x * y / 255, rounded, for bytes.
inline uint32_t MulByte(uint32_t x, uint32_t y) {
    const uint32_t t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

// Every channel times s / 255, two channels at a time.
inline uint32_t Scale(uint32_t color, uint32_t s) {
    uint32_t rb = (color & 0x00FF00FFu) * s + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    uint32_t ga = ((color >> 8) & 0x00FF00FFu) * s + 0x00800080u;
    ga = (ga + ((ga >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return rb | ga;
}

// Premultiplied source over destination.
inline uint32_t Over(uint32_t src, uint32_t dst) {
    return src + Scale(dst, 255 - (src >> 24));
}

inline void Blend(uint32_t& pixel, uint32_t src) {
    if ((src >> 24) == 255)
        pixel = src;
    else if (src != 0)
        pixel = Over(src, pixel);
}

// src over each of count pixels; a plain loop the compiler vectorizes.
inline void BlendRun(uint32_t* pixels, int count, uint32_t src) {
    const uint32_t keep = 255 - (src >> 24);
    for (int i = 0; i < count; ++i)
        pixels[i] = src + Scale(pixels[i], keep);
}

// source(texel) over each of count pixels. Blocks of clear texels are skipped; the others blend
// without branches, which the compiler vectorizes.
template <typename Source>
void BlendTexels(uint32_t* pixels, const uint32_t* texels, int count, Source&& source) {
    auto blend = [&](int i) {
        const uint32_t src = source(texels[i]);
        pixels[i] = src + Scale(pixels[i], 255 - (src >> 24));
    };
    constexpr int kBlock = 8;
    int i = 0;
    for (; i + kBlock <= count; i += kBlock) {
        uint32_t any = 0;
        for (int k = 0; k < kBlock; ++k)
            any |= texels[i + k];
        if (any == 0)
            continue;
        for (int k = 0; k < kBlock; ++k)
            blend(i + k);
    }
    for (; i < count; ++i)
        blend(i);
}

}  // namespace bopli::pixel
