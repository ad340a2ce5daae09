#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace bopli::ui {

class RectTransform;

// A bar filled from minValue to value; raises onValueChanged when the value changes. The fill
// rect's anchors span the filled share of its parent along the direction, so with a zero size
// delta on that axis it covers exactly that share. After changing the range, set the value
// again to clamp it and refresh the fill.
class Slider : public Component {
public:
    enum class Direction : uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue = 0;
    float maxValue = 1;
    Direction direction = Direction::LeftToRight;

    float value() const { return m_value; }
    // Clamped to the range (whichever way round its ends are).
    void SetValue(float value);
    // The value's share of the range, 0..1; 0 for an empty range.
    float normalizedValue() const;

    RectTransform* fillRect() const { return m_fillRect; }
    void SetFillRect(RectTransform* fill);

    Event<float> onValueChanged;

    void Awake() override;

private:
    void UpdateFill();

    float m_value = 0;
    RectTransform* m_fillRect = nullptr;
};

}  // namespace bopli::ui
