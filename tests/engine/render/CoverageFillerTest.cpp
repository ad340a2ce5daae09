#include <gtest/gtest.h>

#include "engine/render/Rasterizer.h"

namespace bopli {
namespace {

// Outlines filled red over a small black target; Red() is the coverage in 0..255.
class CoverageFillerTest : public ::testing::Test {
protected:
    void SetUp() override {
        raster.SetTarget(pixels.data(), kSize, kSize);
        raster.Clear(0xFF000000u);
    }
    void Fill(std::vector<Vector2> outline, uint8_t alpha = 255) {
        raster.FillOutline(outline, {255, 0, 0, alpha});
    }
    uint32_t Red(int x, int y) const { return pixels[y * kSize + x] & 0xFF; }
    // Pixels whose red differs from expected(x, y), reported and counted.
    template <typename Expected>
    int Mismatches(Expected&& expected) const {
        int wrong = 0;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const int want = expected(x, y);
                if (want >= 0 && Red(x, y) != static_cast<uint32_t>(want) && ++wrong <= 5)
                    ADD_FAILURE() << x << "," << y << " is " << Red(x, y) << ", not " << want;
            }
        }
        return wrong;
    }

    static constexpr int kSize = 16;
    std::vector<uint32_t> pixels = std::vector<uint32_t>(kSize * kSize);
    Rasterizer raster;
};

TEST_F(CoverageFillerTest, PixelAlignedRectCoversWholePixelsExactly) {
    // Both windings fill alike.
    for (bool reversed : {false, true}) {
        SetUp();
        std::vector<Vector2> rect = {{3, 2}, {11, 2}, {11, 9}, {3, 9}};
        if (reversed)
            std::reverse(rect.begin(), rect.end());
        Fill(rect);
        EXPECT_EQ(
            Mismatches([](int x, int y) { return x >= 3 && x < 11 && y >= 2 && y < 9 ? 255 : 0; }),
            0)
            << (reversed ? "reversed" : "forward");
    }
}

TEST_F(CoverageFillerTest, EdgesThroughPixelsCoverByArea) {
    // Left edge at x = 2.5 (half), top at y = 4.25 (three quarters), the corner pixel both.
    Fill({{2.5f, 4.25f}, {10, 4.25f}, {10, 12}, {2.5f, 12}});
    EXPECT_NEAR(Red(2, 8), 128, 1);
    EXPECT_NEAR(Red(6, 4), 191, 1);
    EXPECT_NEAR(Red(2, 4), 96, 1);
    EXPECT_EQ(Red(6, 8), 255u);
    EXPECT_EQ(Red(1, 8), 0u);
    EXPECT_EQ(Red(6, 3), 0u);
    // A diagonal halves the pixels it crosses corner to corner.
    SetUp();
    Fill({{0, 0}, {16, 16}, {0, 16}});
    EXPECT_NEAR(Red(5, 5), 128, 1);
    EXPECT_EQ(Red(4, 5), 255u);
    EXPECT_EQ(Red(5, 4), 0u);
}

TEST_F(CoverageFillerTest, ConcaveAndSelfTouchingOutlinesLeaveTheirGaps) {
    // A U: the notch between the arms stays empty.
    Fill({{2, 2}, {5, 2}, {5, 10}, {9, 10}, {9, 2}, {12, 2}, {12, 13}, {2, 13}});
    EXPECT_EQ(Mismatches([](int x, int y) {
                  if (x < 2 || x >= 12 || y < 2 || y >= 13)
                      return 0;
                  return x >= 5 && x < 9 && y < 10 ? 0 : 255;
              }),
              0);
    // A ring whose hole is joined to the outside by an edge there and back: the hole stays
    // empty, and no seam runs along the joining edge.
    SetUp();
    Fill({{2, 2},
          {14, 2},
          {14, 14},
          {2, 14},
          {2, 8},
          {5, 8},
          {5, 11},
          {11, 11},
          {11, 5},
          {5, 5},
          {5, 8},
          {2, 8}});
    EXPECT_EQ(Mismatches([](int x, int y) {
                  if (x < 2 || x >= 14 || y < 2 || y >= 14)
                      return 0;
                  return x >= 5 && x < 11 && y >= 5 && y < 11 ? 0 : 255;
              }),
              0);
}

TEST_F(CoverageFillerTest, TranslucentFillBlendsEachPixelOnce) {
    // A many-sided disc: its inside is one colour, its rim never darker than half-way.
    std::vector<Vector2> disc;
    for (int k = 0; k < 64; ++k) {
        const float angle = 2 * kPi * static_cast<float>(k) / 64;
        disc.push_back({8 + 6.3f * std::cos(angle), 8 + 6.3f * std::sin(angle)});
    }
    Fill(disc, 128);
    EXPECT_EQ(Mismatches([](int x, int y) {
                  return std::hypot(x + 0.5f - 8, y + 0.5f - 8) < 5.5f ? 128 : -1;
              }),
              0);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x)
            EXPECT_LE(Red(x, y), 128u) << x << "," << y;
    }
}

TEST_F(CoverageFillerTest, ClipAndTargetBoundTheFill) {
    // Partly off every side of the target; inside the clip only.
    raster.SetClip({4, 3, 8, 9});
    Fill({{-20.5f, -7}, {40, -7}, {40, 30.2f}, {-20.5f, 30.2f}});
    EXPECT_EQ(
        Mismatches([](int x, int y) { return x >= 4 && x < 12 && y >= 3 && y < 12 ? 255 : 0; }), 0);
    // Edges left of the clip still cover the rows they cross.
    SetUp();
    raster.SetClip({6, 0, 10, 16});
    Fill({{0, 2}, {8, 2}, {8, 6}, {0, 6}});
    EXPECT_EQ(Red(6, 4), 255u);
    EXPECT_EQ(Red(7, 4), 255u);
    EXPECT_EQ(Red(8, 4), 0u);
    EXPECT_EQ(Red(5, 4), 0u);
    // Wholly outside, or not a shape at all: nothing drawn, nothing breaks.
    SetUp();
    Fill({{-9, -9}, {-2, -9}, {-2, -2}});
    Fill({{3, 3}, {9, 3}});
    Fill({{3, 3}, {9, 3}, {9, NAN}});
    EXPECT_EQ(Mismatches([](int, int) { return 0; }), 0);
}

}  // namespace
}  // namespace bopli
