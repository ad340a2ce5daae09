#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

// Premultiplied RGBA8 arithmetic, R in the low byte, and the roundings of scan conversion.
namespace bopli::pixel {

// ceil for values well inside the int range, without a call into the maths library.
inline int CeilToInt(float v) {
    const int i = static_cast<int>(v);
    return i + (static_cast<float>(i) < v);
}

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

// Two pixels as eight channels, widened for products; portable vector code.
using Channels = uint16_t __attribute__((vector_size(16)));
using ChannelBytes = uint8_t __attribute__((vector_size(8)));

inline Channels LoadChannels(const uint32_t* pixels) {
    ChannelBytes bytes;
    std::memcpy(&bytes, pixels, sizeof bytes);
    return __builtin_convertvector(bytes, Channels);
}

inline void StoreChannels(uint32_t* pixels, Channels channels) {
    const auto bytes = __builtin_convertvector(channels, ChannelBytes);
    std::memcpy(pixels, &bytes, sizeof bytes);
}

// x * y / 255 per channel, rounded as MulByte.
inline Channels MulChannels(Channels x, Channels y) {
    const Channels t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

// Two premultiplied sources over two pixels.
inline void Over2(uint32_t* pixels, Channels src) {
    const Channels alpha = __builtin_shufflevector(src, src, 3, 3, 3, 3, 7, 7, 7, 7);
    StoreChannels(pixels, src + MulChannels(LoadChannels(pixels), 255 - alpha));
}

// source(texels) over each of count pixels, two at a time: source takes the channels of two
// texels and gives two premultiplied colours. Blocks of clear texels are skipped; blocks of
// opaque white ones are stored as full, when source makes them that opaque colour, without
// reading the pixels.
template <typename Source>
void BlendTexels(uint32_t* pixels, const uint32_t* texels, int count, uint32_t full,
                 Source&& source) {
    constexpr uint32_t kOpaqueWhite = 0xFFFFFFFFu;
    const bool store = (full >> 24) == 255;
    constexpr int kBlock = 8;
    int i = 0;
    for (; i + kBlock <= count; i += kBlock) {
        uint32_t any = 0, all = kOpaqueWhite;
        for (int k = 0; k < kBlock; ++k) {
            any |= texels[i + k];
            all &= texels[i + k];
        }
        if (any == 0)
            continue;
        if (store && all == kOpaqueWhite) {
            std::fill(pixels + i, pixels + i + kBlock, full);
            continue;
        }
        for (int k = 0; k < kBlock; k += 2)
            Over2(pixels + i + k, source(LoadChannels(texels + i + k)));
    }
    for (; i < count; ++i) {
        uint32_t pixel[2] = {pixels[i], 0};
        const uint32_t texel[2] = {texels[i], 0};
        Over2(pixel, source(LoadChannels(texel)));
        pixels[i] = pixel[0];
    }
}

// color times each coverage over each pixel; coverage holds a pixel's 0..255 in all four bytes,
// as the texels of white textures do.
inline void BlendCoverage(uint32_t* pixels, const uint32_t* coverage, int count, uint32_t color) {
    const uint32_t two[] = {color, color};
    const Channels source = LoadChannels(two);
    BlendTexels(pixels, coverage, count, color,
                [source](Channels cover) { return MulChannels(source, cover); });
}

}  // namespace bopli::pixel
