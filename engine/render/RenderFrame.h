#pragma once

#include <optional>
#include <vector>

#include "engine/core/Affine2.h"
#include "engine/core/Color.h"
#include "engine/render/Geometry.h"

namespace bopli {

class DrawList;
class TextCache;

// One camera's look at the world commands.
struct RenderView {
    Affine2 worldToPixels;
    IntRect viewport;
    uint32_t cullingMask = ~0u;
    std::optional<Color> clear;  // fills the viewport before the camera draws
};

// What a backend draws: the output cleared to clearColor, every view's world commands, then
// the screen commands over the whole output.
struct RenderFrame {
    const DrawList* list = nullptr;
    TextCache* text = nullptr;
    std::vector<uint32_t> worldOrder;  // command indices, sorted
    std::vector<uint32_t> screenOrder;
    std::vector<RenderView> views;
    Color clearColor = Color::Black();
    int width = 0;
    int height = 0;
};

}  // namespace bopli
