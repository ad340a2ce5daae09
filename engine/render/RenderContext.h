#pragma once

#include <vector>

#include "engine/render/RectMath.h"

namespace bopli {

class Camera2D;

// What a renderer knows of the frame it draws into.
struct RenderContext {
    Vector2 screenSize;                // output pixels
    const Camera2D* camera = nullptr;  // the main camera, if any
    float pixelsPerUnit = 1;           // of the main camera
    std::vector<Rect> worldViews;      // the world area each camera sees

    // Whether any camera sees part of a world-space rect.
    bool IsVisible(const Rect& world) const {
        for (const Rect& view : worldViews) {
            if (Overlaps(view, world))
                return true;
        }
        return false;
    }
};

}  // namespace bopli
