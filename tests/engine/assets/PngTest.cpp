/*
 * Checks PNG encoding and decoding against each other, then the ways both must fail. Valid images
 * come from a byte pattern; bad files are made by cutting, flipping or rewriting the bytes of a
 * valid one, so each differs from a good file in one known way. The size test patches the header
 * and its checksum together, so that the declared size is what the decoder objects to.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include "engine/assets/Png.h"
#include "tests/support/TestData.h"

namespace bopli {
namespace {

// Needs at least one pixel, because byte 3, the alpha of the first pixel, is overwritten. The cast
// makes the whole product std::size_t instead of int.
Image PatternImage(int width, int height) {
    Image image{width, height, test::PatternBytes(static_cast<std::size_t>(width) * height * 4)};
    image.rgba[3] = 0;  // one fully transparent pixel keeps its colour channels
    return image;
}

TEST(PngTest, RoundTripKeepsEveryPixel) {
    const Image image = PatternImage(37, 19);  // odd sizes: no row padding assumptions
    const auto png = EncodePng(image);
    ASSERT_TRUE(png.ok()) << png.error();
    EXPECT_EQ(std::vector<uint8_t>(png.value().begin(), png.value().begin() + 4),
              (std::vector<uint8_t>{0x89, 'P', 'N', 'G'}));
    const auto decoded = DecodePng(png.value());
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    EXPECT_EQ(decoded.value().width, 37);
    EXPECT_EQ(decoded.value().height, 19);
    EXPECT_EQ(decoded.value().rgba, image.rgba);
}

TEST(PngTest, BadInputFailsWithAReason) {
    const auto png = EncodePng(PatternImage(16, 16)).value();
    // Half a file still has its PNG signature, so it must be reported as damaged and not as some
    // other kind of file.
    const std::vector<uint8_t> truncated(png.begin(), png.begin() + png.size() / 2);
    std::vector<uint8_t> corrupted = png;
    corrupted[corrupted.size() / 2] ^= 0xff;  // breaks the image data checksum

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"empty", {}, "not a PNG image"},
        {"text", {'h', 'e', 'l', 'l', 'o'}, "not a PNG image"},
        {"truncated", truncated, "damaged PNG image"},
        {"corrupted", corrupted, "damaged PNG image"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto decoded = DecodePng(c.bytes);
        ASSERT_FALSE(decoded.ok());
        EXPECT_NE(decoded.error().find(c.reason), std::string::npos) << decoded.error();
    }

    Image mismatched = PatternImage(4, 4);
    // A 4 by 4 image needs 64 bytes; with 63 the encoder must refuse instead of reading past the
    // end.
    mismatched.rgba.pop_back();
    EXPECT_FALSE(EncodePng(mismatched).ok());
    EXPECT_FALSE(EncodePng(Image{}).ok());
}

// A PNG whose header claims another size; the image data stays that of the real one.
std::vector<uint8_t> WithDeclaredSize(std::vector<uint8_t> png, uint32_t width, uint32_t height) {
    // A PNG opens with an 8-byte signature and a 4-byte chunk length, so the IHDR type starts at
    // 12 and its 13 data bytes at 16, width first.
    constexpr std::size_t kIhdrType = 12, kIhdrData = 16, kIhdrDataSize = 13;
    for (int i = 0; i < 4; ++i) {
        // PNG integers are big-endian: 8192 is 0x2000 and is stored as 00 00 20 00.
        png[kIhdrData + i] = static_cast<uint8_t>(width >> (24 - 8 * i));
        png[kIhdrData + 4 + i] = static_cast<uint8_t>(height >> (24 - 8 * i));
    }
    // The checksum covers type and data but not the length, 4 + 13 = 17 bytes, and is stored right
    // behind them at offset 29. Left stale, it could get the file refused for the wrong reason.
    const uLong crc = crc32(0, png.data() + kIhdrType, 4 + kIhdrDataSize);
    for (int i = 0; i < 4; ++i)
        png[kIhdrData + kIhdrDataSize + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
    return png;
}

TEST(PngTest, OversizedHeadersFailBeforeThePixelsAreAllocated) {
    const auto png = EncodePng(PatternImage(2, 2)).value();
    ASSERT_TRUE(DecodePng(WithDeclaredSize(png, 2, 2)).ok());  // the rewrite itself is sound

    // At four bytes a pixel, 30000 by 30000 would take 3.6 GB. The second size is one row more
    // than 8192 by 8192, and the third is large although its height is small.
    const std::pair<uint32_t, uint32_t> sizes[] = {{30000, 30000}, {8192, 8193}, {1000000, 100}};
    for (const auto& [width, height] : sizes) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        const auto decoded = DecodePng(WithDeclaredSize(png, width, height));
        ASSERT_FALSE(decoded.ok());
        EXPECT_NE(decoded.error().find("too large"), std::string::npos) << decoded.error();
    }
}

}  // namespace
}  // namespace bopli
