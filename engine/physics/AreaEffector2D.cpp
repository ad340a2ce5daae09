/*
 * Computes the force on a body as a push along an angle, with optional random variation, minus a
 * drag that grows with the body's speed and mass.
 */
#include "engine/physics/AreaEffector2D.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsMath.h"

namespace bopli {

void AreaEffector2D::Fields(FieldVisitor& v) {
    v.Field("m_forceAngle", m_forceAngle);
    v.Field("m_useGlobalAngle", m_useGlobalAngle);
    v.Field("m_forceMagnitude", m_forceMagnitude);
    v.Field("m_forceVariation", m_forceVariation);
    v.Field("m_drag", m_drag);
}

Vector2 AreaEffector2D::ForceOn(const b2Body& body) const {
    float angle = (m_forceAngle + (m_useGlobalAngle ? 0.0f : transform().rotation())) * kDegToRad;
    float magnitude = m_forceMagnitude;
    if (m_forceVariation != 0)
        magnitude += Random::Shared().Range(-m_forceVariation, m_forceVariation);
    Vector2 push{std::cos(angle) * magnitude, std::sin(angle) * magnitude};
    // With a drag of 0.5, a body of mass 2 moving at 3 is slowed by a force of 3.
    return push - ToVector2(body.GetLinearVelocity()) * (m_drag * body.GetMass());
}

}  // namespace bopli
