#pragma once

#include <cstdint>
#include <vector>

namespace bopli {

// RGBA8 pixels, row-major, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

}  // namespace bopli
