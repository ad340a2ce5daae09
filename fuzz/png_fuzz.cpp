// Fuzz target for the PNG decoder: a decoded image has the pixels its size says, and encodes to a
// PNG that decodes to the same image.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/assets/Png.h"
#include "fuzz/support/Fuzzing.h"
#include "fuzz/support/Seeds.h"

namespace {

// Red grows with x and green with y, so a decoder that swaps rows, columns or channels changes the
// pixels. Integer division keeps both below 255: a width of 4 gives reds 0, 63, 127 and 191. Each
// pixel appends four bytes, row by row.
bopli::Image Gradient(int width, int height, uint8_t alpha) {
    bopli::Image image{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto r = static_cast<uint8_t>(x * 255 / width);
            const auto g = static_cast<uint8_t>(y * 255 / height);
            image.pixels.insert(image.pixels.end(), {r, g, 128, alpha});
        }
    }
    return image;
}

}  // namespace

// The seeds cover full, partial and zero alpha, and sizes that are wider than high, higher than
// wide and a single pixel.
std::vector<bopli::fuzz::Seed> bopli::fuzz::Seeds() {
    return {{"opaque.png", EncodePng(Gradient(4, 3, 255)).value()},
            {"translucent.png", EncodePng(Gradient(2, 5, 100)).value()},
            {"pixel.png", EncodePng(Gradient(1, 1, 0)).value()}};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using bopli::fuzz::Check;
    const auto image = bopli::DecodePng(std::span(data, size));
    if (!image.ok())
        return 0;
    const bopli::Image& decoded = image.value();
    // The cast comes first so that the whole product is computed in size_t, not in int.
    Check(decoded.pixels.size() == static_cast<size_t>(decoded.width) * decoded.height * 4,
          "a decoded image has width * height RGBA pixels");
    const auto encoded = bopli::EncodePng(decoded);
    Check(encoded.ok(), "a decoded image encodes");
    const auto again = bopli::DecodePng(encoded.value());
    // Pixels are compared rather than file bytes, since one image has many valid PNG encodings.
    Check(again.ok() && again.value().width == decoded.width &&
              again.value().height == decoded.height && again.value().pixels == decoded.pixels,
          "an image survives a round trip");
    return 0;
}
