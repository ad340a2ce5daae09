#pragma once

#include <cstdint>
#include <vector>

namespace bopli {

// A bitmap in memory: RGBA, 8 bits per channel, not premultiplied, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes
};

}  // namespace bopli
