#pragma once

#include <memory>

#include "engine/assets/Image.h"
#include "engine/core/Math.h"

namespace bopli {

// An area of a texture, in pixels from the texture's bottom-left corner.
struct SpriteRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

// A picture to draw: part of a texture, where its origin lies and how big it is in the world.
struct Sprite {
    std::shared_ptr<const Image> image;
    SpriteRect rect;
    Vector2 pivot;  // within the rect, 0..1: (0, 0) is the bottom-left corner
    float pixelsPerUnit = 100;

    // Size in world units.
    Vector2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
};

}  // namespace bopli
