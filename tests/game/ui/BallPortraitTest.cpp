/*
 * Checks the painted ball portraits by their raw RGBA bytes: that skins differ, that painting is
 * repeatable, that the ball has a soft round edge, and that skin numbers wrap.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/ui/BallPortrait.h"

namespace bopli {
namespace {

// Rows lie one after another with four bytes a pixel, alpha last. In a 128-wide image, (64, 64) is
// byte (64 * 128 + 64) * 4 + 3 = 33027.
uint8_t AlphaAt(const Image& image, int x, int y) {
    return image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3];
}

TEST(BallPortraitTest, EverySkinHasItsOwnPortrait) {
    // Whole pixel buffers are the keys, so two skins painted alike would merge and leave the set
    // short of kSkinCount.
    std::set<std::vector<uint8_t>> portraits;
    for (int skin = 1; skin <= BallPortrait::kSkinCount; ++skin) {
        const Image image = BallPortrait::Paint(skin);
        ASSERT_EQ(image.width, 128);
        ASSERT_EQ(image.height, 128);
        ASSERT_EQ(image.rgba.size(), 128u * 128u * 4u);
        portraits.insert(image.rgba);
    }
    EXPECT_EQ(portraits.size(), static_cast<std::size_t>(BallPortrait::kSkinCount));
    EXPECT_EQ(BallPortrait::Paint(3).rgba, BallPortrait::Paint(3).rgba);  // deterministic
}

TEST(BallPortraitTest, ARoundBallWithSoftEdgesOnATransparentSquare) {
    const Image image = BallPortrait::Paint(24);
    EXPECT_EQ(AlphaAt(image, 0, 0), 0);
    EXPECT_EQ(AlphaAt(image, 127, 127), 0);
    EXPECT_EQ(AlphaAt(image, 64, 64), 255);
    // Along a row through the centre the edge goes from clear to solid through partial alpha.
    int partial = 0;
    // Columns 0 to 63 cross the left edge alone, so the count is the width of one soft edge.
    for (int x = 0; x < 64; ++x) {
        const uint8_t a = AlphaAt(image, x, 66);
        partial += a > 0 && a < 255;
    }
    EXPECT_GE(partial, 1);
    EXPECT_LE(partial, 3);
}

TEST(BallPortraitTest, SkinNumbersOutsideTheRangeWrapAround) {
    EXPECT_EQ(BallPortrait::Paint(111).rgba, BallPortrait::Paint(1).rgba);
    EXPECT_EQ(BallPortrait::Paint(0).rgba, BallPortrait::Paint(110).rgba);
    EXPECT_EQ(BallPortrait::Paint(24, 64).width, 64);
}

}  // namespace
}  // namespace bopli
