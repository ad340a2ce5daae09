#pragma once

#include <string>

#include "engine/render/TextStyle.h"
#include "engine/ui/Graphic.h"

namespace bopli::ui {

// Text in a rect: aligned in it and, with wrap, broken into lines at its width. With bestFit,
// the largest size from minFontSize to maxFontSize that fits the rect is used (the smallest if
// none does). Sizes and offsets are in canvas units; shadowOffset has y up.
class Text : public Graphic {
public:
    std::string text;
    FontId font = kRegularFont;
    float fontSize = 24;
    TextAlign alignment = TextAlign::Center;
    VerticalAlign verticalAlignment = VerticalAlign::Middle;
    float outlineWidth = 0;
    Color outlineColor = Color::Black();
    Vector2 shadowOffset{2, -2};
    Color shadowColor = Color::Clear();  // no shadow while fully transparent
    bool wrap = true;
    bool bestFit = false;
    float minFontSize = 10;
    float maxFontSize = 40;

    // The box of the text on one line at fontSize.
    Vector2 PreferredSize() const;
    // The size drawn in a rect of this size, at this many pixels per canvas unit.
    float FittedFontSize(Vector2 rectSize, float pixelsPerUnit);

    void Populate(DrawList& list, const Rect& rect) override;

private:
    struct Fit {
        std::string text;
        Vector2 rectSize;
        float pixelsPerUnit = 0, minSize = 0, maxSize = 0, outline = 0;
        FontId font = kRegularFont;
        bool wrap = false;
        bool operator==(const Fit&) const = default;
    };

    TextStyle Style(float size, float wrapWidth) const;
    Vector2 Measure(const TextStyle& style, float pixelsPerUnit) const;

    Fit m_fit;
    float m_fittedSize = 0;
};

}  // namespace bopli::ui
