/*
 * Turns a body's offset from the effector into a force along that offset, scaled by the chosen
 * falloff.
 */
#include "engine/physics/PointEffector2D.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsMath.h"

namespace bopli {

void PointEffector2D::Fields(FieldVisitor& v) {
    v.Field("m_forceMagnitude", m_forceMagnitude);
    v.Field("m_distanceScale", m_distanceScale);
    // The field is visited as an int, and clamping keeps an out-of-range value within the enum.
    int mode = static_cast<int>(m_forceMode);
    v.Field("m_forceMode", mode);
    m_forceMode = static_cast<EffectorForceMode2D>(std::clamp(mode, 0, 2));
}

Vector2 PointEffector2D::ForceOn(const b2Body& body) const {
    Vector2 away = ToVector2(body.GetWorldCenter()) - transform().position().xy();
    float distance = away.Length();
    if (distance < b2_linearSlop)
        return {};  // no direction at the source itself
    // The lower bound prevents division by zero when distanceScale is zero or negative. At
    // distance 4, scale 0.5 and magnitude 10, InverseLinear gives 5 and InverseSquared 2.5.
    float scaled = std::max(distance * m_distanceScale, b2_linearSlop);
    float falloff = m_forceMode == EffectorForceMode2D::InverseLinear    ? 1.0f / scaled
                    : m_forceMode == EffectorForceMode2D::InverseSquared ? 1.0f / (scaled * scaled)
                                                                         : 1.0f;
    return away / distance * (m_forceMagnitude * falloff);
}

}  // namespace bopli
