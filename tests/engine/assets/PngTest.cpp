#include <gtest/gtest.h>

#include "engine/assets/Png.h"
#include "tests/support/TestData.h"

namespace bopli {
namespace {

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
    mismatched.rgba.pop_back();
    EXPECT_FALSE(EncodePng(mismatched).ok());
    EXPECT_FALSE(EncodePng(Image{}).ok());
}

}  // namespace
}  // namespace bopli
