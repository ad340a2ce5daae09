#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/assets/Image.h"
#include "engine/core/Result.h"

namespace bopli {

// The most pixels DecodePng accepts (8192 x 8192): the header alone must not make a small
// damaged file allocate gigabytes.
inline constexpr uint64_t kMaxPngPixels = uint64_t{1} << 26;

// PNG files to RGBA images and back (any PNG colour type is read as RGBA8).
Result<Image> DecodePng(std::span<const uint8_t> bytes);
Result<std::vector<uint8_t>> EncodePng(const Image& image);

}  // namespace bopli
