#pragma once

#include "engine/core/Math.h"
#include "engine/tween/ValueTween.h"

namespace bopli {

// How a rotation tween reaches its end angle: the shortest way round, or turning through the
// whole difference, even beyond 360 degrees.
enum class RotateMode { Shortest, Full };

// A z rotation in degrees; in the shortest mode the end is brought within 180 degrees of the
// start when the tween starts (a relative rotation always turns the full given amount).
class RotateTween : public ValueTween<float> {
public:
    RotateTween(Getter get, Setter set, float end, float duration, RotateMode mode)
        : ValueTween(std::move(get), std::move(set), end, duration), m_mode(mode) {}

protected:
    void Capture() override {
        ValueTween::Capture();
        if (m_mode == RotateMode::Shortest && (m_isFrom || !m_relative))
            m_end = m_start + DeltaAngle(m_start, m_end);
    }

private:
    RotateMode m_mode;
};

}  // namespace bopli
