#pragma once

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace bopli::ui {

// A bar filled from minValue to value; raises onValueChanged when the value changes.
class Slider : public Component {
public:
    float minValue = 0;
    float maxValue = 1;

    float value() const { return m_value; }
    // Clamped to [minValue, maxValue].
    void SetValue(float value) {
        value = std::clamp(value, minValue, maxValue);
        if (value == m_value)
            return;
        m_value = value;
        onValueChanged.Raise(m_value);
    }

    Event<float> onValueChanged;

private:
    float m_value = 0;
};

}  // namespace bopli::ui
