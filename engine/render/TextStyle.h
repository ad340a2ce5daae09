#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Color.h"

namespace bopli {

// Index of a font in the FontLibrary.
using FontId = uint16_t;
inline constexpr FontId kRegularFont = 0;
inline constexpr FontId kBoldFont = 1;

enum class TextAlign : uint8_t { Left, Center, Right };
enum class VerticalAlign : uint8_t { Top, Middle, Bottom };

// How a text is drawn. Sizes and offsets are in the units of the space it is drawn in:
// pixels in screen space, world units in world space. The alignment places the text's box
// relative to the draw position, and aligns the lines of a multi-line text.
struct TextStyle {
    FontId font = kRegularFont;
    float size = 16;  // em size
    Color color = Color::White();
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float outlineWidth = 0;
    Color outlineColor = Color::Black();
    Vector2 shadowOffset{};
    Color shadowColor = Color::Clear();  // no shadow while fully transparent
    float wrapWidth = 0;                 // 0: lines break only at '\n'
};

}  // namespace bopli
