/*
 * Converts between PNG bytes and Image through libpng's simplified API, with rows packed without
 * padding. Both directions start from MakeHeader and put libpng's own message, taken by Reason,
 * into their failures.
 */
#include "engine/assets/Png.h"

#include <png.h>

#include <string>

namespace bopli {

namespace {

// libpng requires the version to be set and the rest zeroed before first use.
png_image MakeHeader() {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    return png;
}

std::string Reason(const png_image& png) {
    return png.message[0] != '\0' ? png.message : "unknown error";
}

}  // namespace

Result<Image> DecodePng(std::span<const uint8_t> bytes) {
    using R = Result<Image>;
    png_image png = MakeHeader();
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        return R::Failure("not a PNG image: " + Reason(png));
    // Multiplied in 64 bits, as 65536 x 65536 would wrap to 0 in 32 bits and pass. The check comes
    // before the pixel buffer is allocated.
    if (uint64_t{png.width} * png.height > kMaxPngPixels) {
        png_image_free(&png);
        return R::Failure("PNG image too large: " + std::to_string(png.width) + "x" +
                          std::to_string(png.height) + " pixels");
    }
    // Must be set before PNG_IMAGE_SIZE, which computes the byte count from it.
    png.format = PNG_FORMAT_RGBA;
    Image image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.rgba.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
        const std::string reason = Reason(png);
        png_image_free(&png);
        return R::Failure("damaged PNG image: " + reason);
    }
    return image;
}

Result<std::vector<uint8_t>> EncodePng(const Image& image) {
    using R = Result<std::vector<uint8_t>>;
    // libpng reads through a bare pointer, so the buffer must match the size: 2 x 3 pixels need 24
    // bytes.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        return R::Failure("image size does not match its pixels");
    }
    png_image png = MakeHeader();
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer this call only measures size; the second one writes.
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.rgba.data(), 0, nullptr))
        return R::Failure("cannot encode PNG: " + Reason(png));
    std::vector<uint8_t> bytes(size);
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.rgba.data(), 0, nullptr))
        return R::Failure("cannot encode PNG: " + Reason(png));
    bytes.resize(size);
    return bytes;
}

}  // namespace bopli
