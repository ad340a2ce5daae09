/*
 * Clamps a value to a range and shows its share by moving the anchors of the fill rect, which the
 * layout then turns into a size. The fill is refreshed before listeners are told of a change.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace bopli::ui {

void Slider::SetValue(float value) {
    // std::clamp needs its bounds in order, and minValue may be the larger one.
    value = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    const bool changed = value != m_value;
    m_value = value;
    UpdateFill();
    if (changed)
        onValueChanged.Raise(m_value);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue)
        return 0;
    // Works for a reversed range too: from 10 to 0, the value 8 gives -2 / -10 = 0.2.
    return Clamp01((m_value - minValue) / (maxValue - minValue));
}

void Slider::SetFillRect(RectTransform* fill) {
    m_fillRect = fill;
    UpdateFill();
}

void Slider::UpdateFill() {
    if (!m_fillRect)
        return;
    const float share = normalizedValue();
    RectTransform& fill = *m_fillRect;
    // Just the anchors on the slider's axis are written; the other axis keeps its own setting.
    switch (direction) {
        case Direction::LeftToRight:
            fill.anchorMin.x = 0, fill.anchorMax.x = share;
            break;
        case Direction::RightToLeft:
            fill.anchorMin.x = 1 - share, fill.anchorMax.x = 1;
            break;
        case Direction::BottomToTop:
            fill.anchorMin.y = 0, fill.anchorMax.y = share;
            break;
        case Direction::TopToBottom:
            fill.anchorMin.y = 1 - share, fill.anchorMax.y = 1;
            break;
    }
}

void Slider::Awake() {
    RectTransform::Of(gameObject());
}

}  // namespace bopli::ui
