#pragma once

#include <memory>

#include "engine/assets/Image.h"
#include "engine/core/Math.h"

namespace bopli {

struct Rect {
    float x, y, width, height;
};

// A region of an image drawn as a quad: rect in pixels (rows counted from the top of the
// image), pivot normalized within the rect with (0, 0) at its bottom-left corner.
struct Sprite {
    std::shared_ptr<const Image> image;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;

    // Size in world units.
    Vector2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
};

}  // namespace bopli
