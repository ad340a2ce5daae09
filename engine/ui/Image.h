#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace bopli::ui {

enum class FillMethod : uint8_t {
    Horizontal,  // from the left
    Vertical,    // from the bottom
    Radial360,   // from the top, round the centre: timers
};

// A picture on the user interface: a sprite stretched over the rect, or without one a plain
// rectangle of the colour, rounded by cornerRadius. fillAmount shows part of it: horizontal and
// vertical fills clip to the filled part (its bounds on screen), radial ones draw a pie slice.
class Image : public Graphic {
public:
    std::shared_ptr<const Sprite> sprite;
    float cornerRadius = 0;  // canvas units; plain rectangles only
    float fillAmount = 1;    // share of the picture shown, 0..1
    FillMethod fillMethod = FillMethod::Horizontal;
    bool fillClockwise = true;    // Radial360
    bool preserveAspect = false;  // the sprite's proportions, centred in the rect

    // Sizes the rect to the sprite's pixels; nothing without a sprite.
    void SetNativeSize();

    void Populate(DrawList& list, const Rect& rect) override;

private:
    Rect ContentRect(const Rect& rect) const;
    void DrawWhole(DrawList& list, const Rect& rect, Color color) const;
    void DrawRadial(DrawList& list, const Rect& rect, Color color) const;
};

}  // namespace bopli::ui
