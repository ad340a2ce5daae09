#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"

namespace bopli {

// Shakes a value around the one it has when the tween starts and ends on it. The shake runs
// through max(2, vibrato x duration) random waypoints whose directions turn by about 180
// degrees, plus or minus `randomness`, each time; with fadeOut their strength falls off and
// they get longer. Offsets are 2D; a 1D value (a rotation) takes their x. Ease: Linear.
class ShakeTween : public TweenCore {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(Vector3)>;

    ShakeTween(Getter get, Setter set, float duration, float strength, int vibrato,
               float randomness, bool fadeOut);

    void Release() override;

protected:
    void Capture() override;
    void Apply(float eased, int increments) override;

private:
    Getter m_get;
    Setter m_set;
    Vector3 m_start;
    float m_strength;
    float m_randomness;
    bool m_fadeOut;
    std::vector<Vector2> m_offsets;  // the waypoints, relative to the start; the last is zero
    std::vector<float> m_ends;       // where each waypoint is reached, as a share of the shake
};

}  // namespace bopli
