#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"

namespace bopli {

// Moves a position to an end in hops: x (and z) go linearly with the progress while y follows
// a straight line to the end height plus, once per jump, a rise by the jump power (out-quad) and
// a fall back (in-quad). Its ease defaults to Linear.
class JumpTween : public TweenCore {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(Vector3)>;

    JumpTween(Getter get, Setter set, Vector3 end, float power, int jumps, float duration);

    void Release() override;

protected:
    void Capture() override;
    void Apply(float eased, int increments) override;

private:
    float Hop(float progress) const;

    Getter m_get;
    Setter m_set;
    Vector3 m_start;
    Vector3 m_end;
    float m_power;
    int m_jumps;
};

}  // namespace bopli
