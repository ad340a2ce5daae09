// A frame drawn in bands of rows by several threads is the frame drawn by one, pixel for pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/RasterRenderBackend.h"

namespace bopli {
namespace {

// Rows that do not divide into equal bands.
constexpr int kBandsWidth = 203, kBandsHeight = 157;
// The same sizes as floats, for the random positions.
constexpr float kBandsRight = kBandsWidth, kBandsBottom = kBandsHeight;

std::shared_ptr<Image> BandsChecker() {
    auto image = std::make_shared<Image>();
    image->width = image->height = 8;
    image->rgba.resize(8 * 8 * 4);
    for (int i = 0; i < 64; ++i) {
        // Adding the row number i / 8 shifts every other row by one, which turns stripes into a
        // checkerboard: i = 0 gives 40, while i = 8, just below it, gives 9 % 2 and so 255.
        const uint8_t v = (i + i / 8) % 2 ? 255 : 40;
        image->rgba[i * 4] = v;
        image->rgba[i * 4 + 1] = 200;
        image->rgba[i * 4 + 2] = 255 - v;
        // Every third pixel is half transparent, so drawing the image blends with what is already
        // below it.
        image->rgba[i * 4 + 3] = i % 3 ? 255 : 128;
    }
    return image;
}

// Shapes of every kind, many of them across band borders, some translucent, one clipped.
void PaintEveryKind(DrawList& list) {
    // The fixed seed repeats the same sequence on each run, so a failure can be reproduced.
    Random random(11);
    list.SetSpace(DrawSpace::Screen);
    auto color = [&](float alpha) {
        return Color(random.Value(), random.Value(), random.Value(), alpha);
    };
    const auto image = BandsChecker();
    for (int i = 0; i < 24; ++i) {
        const Vector2 c{random.Range(0.0f, kBandsRight), random.Range(0.0f, kBandsBottom)};
        const float r = random.Range(3.0f, 40.0f);
        // The kind repeats every six shapes and the alpha every three, so the translucent colours
        // always fall on the filled and the stroked stars (i = 0, 3, 6, 9). The image ignores this
        // alpha and brings its own.
        const float alpha = i % 3 ? 1.0f : 0.55f;
        std::vector<Vector2> star;
        // Ten points 36 degrees apart, alternating between the full and half radius, make a
        // concave star with five tips.
        for (int k = 0; k < 10; ++k) {
            const float angle = 2 * kPi * static_cast<float>(k) / 10;
            const float radius = k % 2 ? r * 0.5f : r;
            star.push_back(c + Vector2{std::cos(angle), std::sin(angle)} * radius);
        }
        switch (i % 6) {
            case 0:
                list.FillPolygon(star, color(alpha));
                break;
            case 1:
                list.FillCircle(c, r, color(alpha));
                break;
            case 2:
                list.FillRoundedRect({c.x - r, c.y - r / 2, 2 * r, r}, r / 3, color(alpha));
                break;
            case 3:
                list.StrokePolyline(star, {.width = 3.5f, .color = color(alpha)});
                break;
            case 4:
                list.DrawImage(image, {0, 0, 8, 8}, {c.x - r, c.y - r, 2 * r, 1.5f * r});
                break;
            case 5:
                // The clip really cuts the ellipse: with r = 30 it keeps rows from c.y - 10 to c.y
                // + 20, while the ellipse reaches 21 each way. Without the pop below, later shapes
                // would be clipped too.
                list.PushClipRect({c.x - r, c.y - r / 3, 2 * r, r});
                list.FillEllipse(c, {r, r * 0.7f}, color(alpha));
                list.PopClipRect();
                break;
        }
    }
}

TEST(RasterBandsTest, BandsOfRowsOnSeveralThreadsDrawTheFrameOfOne) {
    DrawList list;
    PaintEveryKind(list);
    RenderFrame frame;
    frame.list = &list;
    // The order is taken after painting, because it has to cover the commands the list holds by
    // then.
    list.SortedOrder(DrawSpace::Screen, frame.screenOrder);
    frame.clearColor = Color(0.1f, 0.2f, 0.3f, 1);
    frame.width = kBandsWidth;
    frame.height = kBandsHeight;
    RasterRenderBackend one(kBandsWidth, kBandsHeight);
    one.SetThreads(1);
    one.Render(frame);
    // 157 rows split unevenly in each case: 78.5, 52.3 and 39.25 rows a band.
    for (unsigned threads : {2u, 3u, 4u}) {
        RasterRenderBackend banded(kBandsWidth, kBandsHeight);
        banded.SetThreads(threads);
        banded.Render(frame);
        // A second render that did not start again from the clear colour would blend the
        // translucent shapes twice and differ from the reference.
        banded.Render(frame);  // the threads are reused from frame to frame
        const std::size_t count = static_cast<std::size_t>(kBandsWidth) * kBandsHeight;
        // Comparing copies inside EXPECT_TRUE keeps a failure to one line instead of a dump of
        // 31871 pixels.
        const std::vector<uint32_t> a(one.pixels(), one.pixels() + count);
        const std::vector<uint32_t> b(banded.pixels(), banded.pixels() + count);
        EXPECT_TRUE(a == b) << threads << " threads";
    }
}

TEST(RasterBandsTest, EveryBandReachesTheCopyTargetInItsChannelOrder) {
    DrawList list;
    PaintEveryKind(list);
    RenderFrame frame;
    frame.list = &list;
    list.SortedOrder(DrawSpace::Screen, frame.screenOrder);
    frame.clearColor = Color(0.1f, 0.2f, 0.3f, 1);
    frame.width = kBandsWidth;
    frame.height = kBandsHeight;
    constexpr int kRow = kBandsWidth + 5;  // rows longer than the frame's, as surfaces may be
    constexpr uint32_t kUntouched = 0x12345678;
    for (bool swap : {false, true}) {
        // The marker value shows afterwards whether the five spare pixels at the end of each row
        // were left alone.
        std::vector<uint32_t> target(static_cast<std::size_t>(kRow) * kBandsHeight, kUntouched);
        RasterRenderBackend backend(kBandsWidth, kBandsHeight);
        backend.SetThreads(3);
        // The row length is passed in bytes: 208 pixels of 4 bytes make 832.
        backend.SetCopyTarget({target.data(), kRow * 4, swap});
        backend.Render(frame);
        int wrong = 0, overwritten = 0;
        for (int y = 0; y < kBandsHeight; ++y) {
            for (int x = 0; x < kRow; ++x) {
                const uint32_t seen = target[static_cast<std::size_t>(y) * kRow + x];
                if (x >= kBandsWidth) {
                    overwritten += seen != kUntouched;
                    continue;
                }
                const uint32_t p = backend.pixels()[static_cast<std::size_t>(y) * kBandsWidth + x];
                // Exchanges the lowest and third bytes and keeps the other two: 0xFF112233 becomes
                // 0xFF332211.
                const uint32_t swapped =
                    (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
                wrong += seen != (swap ? swapped : p);
            }
        }
        EXPECT_EQ(wrong, 0) << (swap ? "blue" : "red") << " in the low byte";
        EXPECT_EQ(overwritten, 0);
    }
}

}  // namespace
}  // namespace bopli
