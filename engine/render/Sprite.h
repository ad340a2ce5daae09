#pragma once

#include <memory>

#include "engine/assets/Image.h"
#include "engine/core/Math.h"

namespace bopli {

struct Rect {
    float x, y, width, height;
};

// A region of an image drawn as a quad: rect in pixels, pivot normalized.
struct Sprite {
    std::shared_ptr<const Image> image;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
};

}  // namespace bopli
