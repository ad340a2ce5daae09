/*
 * Moves a position along a straight line with hops added to y. Capture reads the start and makes a
 * relative end absolute, which Apply relies on. Release drops the getter and setter along with
 * what they captured.
 */
#include "engine/tween/JumpTween.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace bopli {

JumpTween::JumpTween(Getter get, Setter set, Vector3 end, float power, int jumps, float duration)
    : TweenCore(duration),
      m_get(std::move(get)),
      m_set(std::move(set)),
      m_end(end),
      m_power(power),
      m_jumps(std::max(jumps, 1)) {
    m_ease = Ease::Linear;
}

void JumpTween::Release() {
    TweenCore::Release();
    m_get = nullptr;
    m_set = nullptr;
}

void JumpTween::Capture() {
    m_start = m_get();
    if (m_relative)
        m_end = m_start + m_end;
}

float JumpTween::Hop(float progress) const {
    // The whole part counts finished jumps, the fraction is the place within the current one: with
    // 2 jumps, progress 0.25 gives phase 0.5, the top of the first hop.
    const float jumps = Clamp01(progress) * m_jumps;
    float phase = jumps - std::floor(jumps);
    if (progress >= 1)
        phase = 1;  // the end of the last jump
    const float height = phase < 0.5f ? Evaluate(Ease::OutQuad, phase * 2)
                                      : 1 - Evaluate(Ease::InQuad, phase * 2 - 1);
    return m_power * height;
}

void JumpTween::Apply(float eased, int increments) {
    const Vector3 change = m_end - m_start;
    // Taking the end itself avoids a rounding error in the final position.
    Vector3 p = eased == 1 ? m_end : m_start + change * eased;
    p.y += Hop(eased);
    if (increments != 0)
        p += change * static_cast<float>(increments);
    m_set(p);
}

}  // namespace bopli
