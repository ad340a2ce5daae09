/*
 * Shakes a position around its start by moving in straight lines between random offsets. The
 * constructor fixes the number of waypoints and the share of the duration at which each is
 * reached; Capture reads the start and draws new offsets; Apply interpolates between the two
 * offsets around the current progress.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Random.h"

namespace bopli {

ShakeTween::ShakeTween(Getter get, Setter set, float duration, float strength, int vibrato,
                       float randomness, bool fadeOut)
    : TweenCore(duration),
      m_get(std::move(get)),
      m_set(std::move(set)),
      m_strength(strength),
      m_randomness(randomness),
      m_fadeOut(fadeOut) {
    m_ease = Ease::Linear;
    // Vibrato is waypoints per unit of duration: 10 over 0.5 gives 5.
    const int count = std::max(2, static_cast<int>(static_cast<float>(vibrato) * m_duration));
    m_offsets.resize(count);
    m_ends.resize(count);
    // Fading shakes slow down: waypoint i lasts in proportion to i + 1.
    float sum = 0;
    for (int i = 0; i < count; ++i) {
        sum += fadeOut ? static_cast<float>(i + 1) : 1.0f;
        m_ends[i] = sum;
    }
    // Turns the sums into shares: four fading waypoints give 1, 3, 6, 10 and so 0.1, 0.3, 0.6, 1.
    for (float& end : m_ends)
        end /= sum;
    m_ends.back() = 1;
}

void ShakeTween::Release() {
    TweenCore::Release();
    m_get = nullptr;
    m_set = nullptr;
}

void ShakeTween::Capture() {
    m_start = m_get();
    Random& random = Random::Shared();
    const int count = static_cast<int>(m_offsets.size());
    float angle = random.Range(0.0f, 360.0f);
    for (int i = 0; i < count - 1; ++i) {
        // Each swing goes to the opposite side, give or take the randomness.
        if (i > 0)
            angle += -180.0f + random.Range(-m_randomness, m_randomness);
        const float strength =
            m_fadeOut ? m_strength * (1 - static_cast<float>(i) / count) : m_strength;
        const float radians = angle * kDegToRad;
        m_offsets[i] = Vector2{std::cos(radians), std::sin(radians)} * strength;
    }
    // A zero last offset brings the position back to its start.
    m_offsets.back() = Vector2{};
}

void ShakeTween::Apply(float eased, int /*increments*/) {
    const float t = Clamp01(eased);
    // Finds the waypoint being approached: with those four shares, t = 0.2 selects index 1 and f
    // is 0.5.
    const auto at = std::lower_bound(m_ends.begin(), m_ends.end(), t);
    const std::size_t i = std::min<std::size_t>(at - m_ends.begin(), m_ends.size() - 1);
    const float begin = i == 0 ? 0.0f : m_ends[i - 1];
    const Vector2 from = i == 0 ? Vector2{} : m_offsets[i - 1];
    const float span = m_ends[i] - begin;
    const float f = span > 0 ? (t - begin) / span : 1.0f;
    const Vector2 offset = f >= 1 ? m_offsets[i] : Lerp(from, m_offsets[i], f);
    m_set(m_start + Vector3(offset));
}

}  // namespace bopli
