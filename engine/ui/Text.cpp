/*
 * Draws a string in a rect, choosing the font size first when bestFit is on. Populate takes the
 * scale from the draw list, FittedFontSize searches for a size by measuring at that scale, and
 * Style builds the same description for measuring and for drawing. The search result is kept with
 * the inputs it came from.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace bopli::ui {

namespace {

float Fraction(TextAlign align) {
    return align == TextAlign::Left ? 0.0f : align == TextAlign::Center ? 0.5f : 1.0f;
}

float Fraction(VerticalAlign align) {
    return align == VerticalAlign::Top ? 0.0f : align == VerticalAlign::Middle ? 0.5f : 1.0f;
}

}  // namespace

TextStyle Text::Style(float size, float wrapWidth) const {
    TextStyle style;
    style.font = font;
    style.size = size;
    style.color = drawColor();
    style.align = alignment;
    style.verticalAlign = verticalAlignment;
    style.outlineWidth = outlineWidth;
    style.outlineColor = outlineColor;
    // The field has y up while the style's offset runs down, so the sign flips.
    style.shadowOffset = {shadowOffset.x, -shadowOffset.y};
    style.shadowColor = shadowColor;
    style.wrapWidth = wrap ? wrapWidth : 0;
    return style;
}

// Measured in pixels at the scale the text is drawn at, as lines break in whole pixels.
Vector2 Text::Measure(const TextStyle& style, float pixelsPerUnit) const {
    TextStyle pixels = style;
    pixels.size *= pixelsPerUnit;
    pixels.outlineWidth *= pixelsPerUnit;
    pixels.wrapWidth *= pixelsPerUnit;
    return Engine::Current().System<RenderSystem>().MeasureText(text, pixels) / pixelsPerUnit;
}

Vector2 Text::PreferredSize() const {
    return text.empty() ? Vector2{} : Measure(Style(fontSize, 0), 1);
}

float Text::FittedFontSize(Vector2 rectSize, float pixelsPerUnit) {
    if (!bestFit)
        return fontSize;
    // Whatever can change the measured size belongs in this key; a new setting left out of it
    // would keep a stale size. Colour and alignment are absent, so changing them costs no new
    // search.
    const Fit fit{text,        rectSize,     pixelsPerUnit, minFontSize,
                  maxFontSize, outlineWidth, font,          wrap};
    if (fit == m_fit)
        return m_fittedSize;
    // The largest whole size that fits, by bisection: where a size overflows, larger ones do too.
    int low = static_cast<int>(std::ceil(minFontSize));
    int high = static_cast<int>(std::floor(maxFontSize));
    int best = low;
    while (low <= high) {
        // From 10 to 40 the first try is 25; if it fits, 33 is next, and if that overflows the
        // search goes on in 26 to 32. When nothing fits, best stays at the smallest size.
        const int mid = (low + high) / 2;
        const Vector2 box = Measure(Style(static_cast<float>(mid), rectSize.x), pixelsPerUnit);
        // Half a unit of slack keeps rounding in the measurement from rejecting a size that just
        // fits.
        if (box.x <= rectSize.x + 0.5f && box.y <= rectSize.y + 0.5f) {
            best = mid;
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    m_fit = fit;
    m_fittedSize = static_cast<float>(best);
    return m_fittedSize;
}

void Text::Populate(DrawList& list, const Rect& rect) {
    if (text.empty() || drawColor().a <= 0)
        return;
    const float scale = list.state().transform.UniformScale();
    if (scale <= 0)
        return;
    const float size = FittedFontSize({rect.width, rect.height}, scale);
    // The point handed over is the one the alignment names: the left edge, centre or right edge
    // across, and likewise down. Top maps to rect.y, so y grows downwards here.
    const Vector2 at{rect.x + Fraction(alignment) * rect.width,
                     rect.y + Fraction(verticalAlignment) * rect.height};
    list.DrawText(text, at, Style(size, rect.width));
}

}  // namespace bopli::ui
