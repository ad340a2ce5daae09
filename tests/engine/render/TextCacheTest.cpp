/*
 * Exercises a cache that turns a text and its raster settings into shared glyph images. Size
 * builds the settings, Get returns the cached entry or makes one, and Measure gives the box a text
 * needs. The tests mark frames with EndFrame and watch the entry count, the byte total and the
 * images' reference counts to see what was evicted.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextCache.h"

namespace bopli {
namespace {

class TextCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp also keeps the test body from running.
        if (fonts.path(kRegularFont).empty())
            GTEST_SKIP() << "no system font";
    }
    static TextRaster Size(int pixels, int outline = 0) {
        TextRaster raster;
        raster.pixelSize = pixels;
        raster.outlinePixels = outline;
        return raster;
    }

    // Declared before cache, which is built from it and must be destroyed first.
    FontLibrary fonts;
    TextCache cache{fonts};
};

TEST_F(TextCacheTest, KeepsOneImagePerFontSizeOutlineAndText) {
    const TextImage* a = cache.Get("Level 1", Size(20));
    ASSERT_TRUE(a);
    EXPECT_EQ(cache.Get("Level 1", Size(20)), a);
    // a is read again after other entries were added, so an entry must stay where it is while the
    // cache grows.
    EXPECT_EQ(cache.Get("Level 1", Size(20))->fill, a->fill);
    EXPECT_NE(cache.Get("Level 1", Size(21))->fill, a->fill);
    EXPECT_NE(cache.Get("Level 2", Size(20))->fill, a->fill);
    // Sizes 20 and 21 of "Level 1" and size 20 of "Level 2"; the repeated lookups add nothing.
    EXPECT_EQ(cache.count(), 3u);
    EXPECT_EQ(cache.Get("", Size(20)), nullptr);
}

TEST_F(TextCacheTest, GlyphsAreWhiteCoverage) {
    const TextImage* text = cache.Get("W", Size(32));
    ASSERT_TRUE(text);
    int covered = 0;
    for (std::size_t i = 0; i < text->fill->rgba.size(); i += 4) {
        EXPECT_EQ(text->fill->rgba[i], 255);
        // The fourth byte is alpha, which carries the coverage; pixels more than half covered are
        // counted.
        covered += text->fill->rgba[i + 3] > 128;
    }
    EXPECT_GT(covered, 40);
}

TEST_F(TextCacheTest, OutlinesGrowTheBoxOnEverySide) {
    const TextImage* plain = cache.Get("Go", Size(24));
    const TextImage* outlined = cache.Get("Go", Size(24, 3));
    ASSERT_TRUE(plain && outlined && outlined->outline);
    // An outline of 3 pixels on two opposite sides adds 6.
    EXPECT_EQ(outlined->outline->width, plain->fill->width + 6);
    EXPECT_EQ(outlined->outline->height, plain->fill->height + 6);
    EXPECT_EQ(outlined->size(), plain->size() + Vector2(6, 6));
}

TEST_F(TextCacheTest, MeasuresLongerWiderAndMoreLinesTaller) {
    const Vector2 one = cache.Measure("Coins", Size(20));
    const Vector2 longer = cache.Measure("Coins 12345", Size(20));
    const Vector2 twoLines = cache.Measure("Coins\n12345", Size(20));
    EXPECT_GT(longer.x, one.x);
    EXPECT_FLOAT_EQ(longer.y, one.y);
    EXPECT_GT(twoLines.y, 1.8f * one.y);
    EXPECT_EQ(cache.Measure("", Size(20)), Vector2(0, 0));
}

TEST_F(TextCacheTest, EvictsLeastRecentlyUsedButNeverThisFramesTexts) {
    cache.SetBudget(0);  // everything is over budget
    const TextImage* old = cache.Get("old", Size(20));
    ASSERT_TRUE(old);
    // A second owner of the image, which outlives the entry; old itself must not be used after the
    // eviction.
    const auto oldImage = old->fill;
    cache.EndFrame();
    EXPECT_EQ(cache.count(), 1u);  // used in the frame that just ended

    cache.Get("a", Size(20));
    cache.EndFrame();
    EXPECT_EQ(cache.count(), 1u);
    EXPECT_EQ(oldImage.use_count(), 1);  // evicted: only this test holds it

    cache.Get("a", Size(20));
    cache.Get("b", Size(20));
    cache.EndFrame();
    EXPECT_EQ(cache.count(), 2u);
    cache.Get("b", Size(20));
    cache.EndFrame();
    EXPECT_EQ(cache.count(), 1u);  // "a" went, "b" was used again
    // "b" is cached already, so this lookup changes neither the count nor the bytes, whichever
    // side is evaluated first.
    EXPECT_EQ(cache.bytes(), cache.Get("b", Size(20))->fill->rgba.size());

    cache.SetBudget(1u << 20);
    cache.Get("a", Size(20));
    cache.EndFrame();
    // Ends a frame in which neither text was used, so only the budget can be keeping them.
    cache.EndFrame();
    EXPECT_EQ(cache.count(), 2u);  // within the budget nothing goes
}

TEST_F(TextCacheTest, AMissingFontDrawsNothingAndMeasuresAnEstimate) {
    std::vector<std::string> warnings;
    Log::SetSink([&](LogLevel, std::string_view line) { warnings.emplace_back(line); });
    TextRaster raster = Size(20);
    raster.font = fonts.Add("missing", "/nonexistent/font.ttf");
    EXPECT_EQ(cache.Get("Hello", raster), nullptr);
    const Vector2 estimate = cache.Measure("Hello", raster);
    // The sink refers to the local warnings, so it is removed before they go out of scope.
    Log::SetSink({});
    EXPECT_GT(estimate.x, 20);
    EXPECT_GT(estimate.y, 20);
    EXPECT_EQ(warnings.size(), 1u);  // reported once
}

}  // namespace
}  // namespace bopli
