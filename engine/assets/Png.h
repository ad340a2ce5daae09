#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/assets/Image.h"
#include "engine/core/Result.h"

namespace bopli {

// PNG files to RGBA images and back (any PNG colour type is read as RGBA8).
Result<Image> DecodePng(std::span<const uint8_t> bytes);
Result<std::vector<uint8_t>> EncodePng(const Image& image);

}  // namespace bopli
