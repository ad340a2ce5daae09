/*
 * Draws small triangle lists into a 16 by 16 pixel buffer and compares the packed pixels with
 * values worked out by hand. The fixture points the rasterizer at its own buffer and clears it
 * before each test, so a test just draws and then reads the buffer. The quads are two triangles
 * sharing the diagonal from corner 0 to corner 2, which puts the shared edge inside the checked
 * area.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Rasterizer.h"

namespace bopli {
namespace {

// A small premultiplied target cleared to black.
class RasterizerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The rasterizer writes straight into this vector, so it must not be resized afterwards.
        // The target has to be set before Clear, which fills it.
        raster.SetTarget(pixels.data(), kSize, kSize);
        raster.Clear(0xFF000000u);
    }
    // Rows follow each other without padding, and the coordinates are not checked.
    uint32_t At(int x, int y) const { return pixels[y * kSize + x]; }
    // Red is the lowest byte and alpha the highest: 0xFF1E140A holds red 0x0A, which is 10.
    static uint32_t Red(uint32_t p) { return p & 0xFF; }

    static constexpr int kSize = 16;
    std::vector<uint32_t> pixels = std::vector<uint32_t>(kSize * kSize);
    Rasterizer raster;
};

TEST_F(RasterizerTest, TrianglesSharingAnEdgeDrawEachPixelOnce) {
    // Half-transparent red: a pixel drawn twice would come out brighter.
    const Color32 red{255, 0, 0, 128};
    const std::vector<Vertex> v = {{{1.3f, 0.7f}, red, {}},
                                   {{14.6f, 2.2f}, red, {}},
                                   {{12.1f, 15.4f}, red, {}},
                                   {{0.4f, 13.9f}, red, {}}};
    raster.DrawTriangles(v, std::vector<uint32_t>{0, 1, 2, 0, 2, 3}, nullptr);
    int drawn = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (Red(At(x, y)) == 0)
                continue;
            ++drawn;
            // Over black, one layer at alpha 128 gives red 128; a second one would raise it to
            // about 192.
            EXPECT_EQ(Red(At(x, y)), 128u) << x << "," << y;
        }
    }
    // The quad has an area of about 168 pixels, so this bound catches a missing triangle, which
    // the loop above would pass over.
    EXPECT_GT(drawn, 150);
}

// Vertically the rect runs from 2.6 to 6 and covers the centres 3.5, 4.5 and 5.5, so rows 3 to 5
// are drawn and rows 2 and 6 are not.
TEST_F(RasterizerTest, PixelsAreDrawnWhenTheirCentreIsInside) {
    const Color32 white{255, 255, 255, 255};
    // A rect from 2 to 5 covers the centres 2.5, 3.5, 4.5; from 2.6 it misses 2.5.
    const std::vector<Vertex> v = {
        {{2, 2.6f}, white, {}}, {{5, 2.6f}, white, {}}, {{5, 6}, white, {}}, {{2, 6}, white, {}}};
    raster.DrawTriangles(v, std::vector<uint32_t>{0, 1, 2, 0, 2, 3}, nullptr);
    EXPECT_EQ(Red(At(2, 3)), 255u);
    EXPECT_EQ(Red(At(4, 5)), 255u);
    EXPECT_EQ(Red(At(5, 3)), 0u);
    EXPECT_EQ(Red(At(3, 2)), 0u);
    EXPECT_EQ(Red(At(3, 6)), 0u);
}

// The first triangle fades towards its transparent corner and the second has one flat colour, so
// both kinds of fill meet the clip. Inside the clip the alpha falls no lower than 13/16, at pixel
// (7, 4), so red stays above zero there.
TEST_F(RasterizerTest, ClipRectBoundsEveryMode) {
    raster.SetClip({4, 4, 4, 4});
    const Color32 white{255, 255, 255, 255}, clear{255, 255, 255, 0};
    const std::vector<Vertex> v = {{{0, 0}, white, {0, 0}},
                                   {{16, 0}, clear, {1, 0}},
                                   {{16, 16}, white, {1, 1}},
                                   {{0, 16}, white, {0, 1}}};
    raster.DrawTriangles(v, std::vector<uint32_t>{0, 1, 2, 0, 2, 3}, nullptr);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const bool inside = x >= 4 && x < 8 && y >= 4 && y < 8;
            EXPECT_EQ(Red(At(x, y)) > 0, inside) << x << "," << y;
        }
    }
}

// Two texels span two pixels, so pixel centres fall on texel centres and filtering has nothing to
// mix: the centre 3.5 gives u = 0.25, the middle of the first texel.
TEST_F(RasterizerTest, UnitTexelMappingCopiesTexelsExactly) {
    Image image{2, 2, {10, 20, 30, 255, 40, 50, 60, 255, 70, 80, 90, 255, 100, 110, 120, 255}};
    const RasterTexture texture = RasterTexture::From(image);
    const Color32 white{255, 255, 255, 255};
    const std::vector<Vertex> v = {{{3, 5}, white, {0, 0}},
                                   {{5, 5}, white, {1, 0}},
                                   {{5, 7}, white, {1, 1}},
                                   {{3, 7}, white, {0, 1}}};
    raster.DrawTriangles(v, std::vector<uint32_t>{0, 1, 2, 0, 2, 3}, &texture);
    EXPECT_EQ(At(3, 5), 0xFF1E140Au);
    EXPECT_EQ(At(4, 5), 0xFF3C3228u);
    EXPECT_EQ(At(3, 6), 0xFF5A5046u);
    EXPECT_EQ(At(4, 6), 0xFF786E64u);
}

TEST_F(RasterizerTest, StretchedTexturesFilterAndRepeatTheirEdgesEitherWayRound) {
    // Reds 0, 80, 160, 240 stretched over 8 pixels from u = -0.25 to 1.25: the ends sample
    // beyond the texture and repeat its edge texels.
    Image image{4, 1, {0, 0, 0, 255, 80, 0, 0, 255, 160, 0, 0, 255, 240, 0, 0, 255}};
    const RasterTexture texture = RasterTexture::From(image);
    const Color32 white{255, 255, 255, 255};
    // Texel centres lie at half steps, hence the - 0.5, and the clamp repeats the edge texels. The
    // reds rise by 80 per texel: pixel 4 has u = 0.21875, so t = 0.375 and the red is 30.
    auto expected = [](float u) {
        const float t = std::clamp(u * 4 - 0.5f, 0.0f, 3.0f);
        const int i = std::min(static_cast<int>(t), 2);
        return 80 * (static_cast<float>(i) + (t - static_cast<float>(i)));
    };
    for (const bool mirrored : {false, true}) {
        const float left = mirrored ? 1.25f : -0.25f, right = mirrored ? -0.25f : 1.25f;
        const std::vector<Vertex> v = {{{2, 4}, white, {left, 0}},
                                       {{10, 4}, white, {right, 0}},
                                       {{10, 6}, white, {right, 1}},
                                       {{2, 6}, white, {left, 1}}};
        // The texels are opaque, so the mirrored pass replaces the first one and needs no clear in
        // between.
        raster.DrawTriangles(v, std::vector<uint32_t>{0, 1, 2, 0, 2, 3}, &texture);
        for (int x = 2; x < 10; ++x) {
            const float u = left + (right - left) * (static_cast<float>(x) + 0.5f - 2) / 8;
            EXPECT_NEAR(static_cast<float>(Red(At(x, 5))), expected(u), 2) << mirrored << x;
        }
    }
}

TEST_F(RasterizerTest, FeatheredEdgesBlendByCoverage) {
    const Color32 opaque{0, 255, 0, 255}, clear{0, 255, 0, 0};
    // Alpha falls from 1 at x = 0 to 0 at x = 16.
    const std::vector<Vertex> v = {
        {{0, 0}, opaque, {}}, {{16, 0}, clear, {}}, {{16, 16}, clear, {}}, {{0, 16}, opaque, {}}};
    raster.DrawTriangles(v, std::vector<uint32_t>{0, 1, 2, 0, 2, 3}, nullptr);
    // Green is the second byte. The vertices are pure green over black, so its value is the
    // interpolated alpha: the centre 8.5 gives 1 - 8.5 / 16 = 0.47, about 120.
    auto green = [&](int x) { return (At(x, 8) >> 8) & 0xFF; };
    EXPECT_NEAR(green(0), 247, 2);  // centre at 0.5: 31/32 covered
    EXPECT_NEAR(green(8), 120, 2);
    EXPECT_NEAR(green(15), 8, 2);
    EXPECT_EQ(At(8, 8) >> 24, 255u);  // over opaque black stays opaque
}

}  // namespace
}  // namespace bopli
