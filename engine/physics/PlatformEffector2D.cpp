/*
 * Tests contact normals against the solid arc and keeps the world's count of enabled platform
 * effectors, which lets the pre-solve return early at zero.
 */
#include "engine/physics/PlatformEffector2D.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace bopli {

void PlatformEffector2D::Fields(FieldVisitor& v) {
    v.Field("m_useOneWay", m_useOneWay);
    v.Field("m_surfaceArc", m_surfaceArc);
    v.Field("m_rotationalOffset", m_rotationalOffset);
}

void PlatformEffector2D::OnEnable() {
    Effector2D::OnEnable();
    world()->m_platforms.Add();
}

void PlatformEffector2D::OnDisable() {
    world()->m_platforms.Remove();
    Effector2D::OnDisable();
}

bool PlatformEffector2D::Solid(Vector2 normal) const {
    if (!m_useOneWay)
        return true;
    const float up = (90 + transform().rotation() + m_rotationalOffset) * kDegToRad;
    const float along = Vector2::Dot(normal.Normalized(), {std::cos(up), std::sin(up)});
    // Strictly inside the arc: with the default half circle, side contacts pass.
    constexpr float kEdge = 1e-4f;
    // Half the arc lies on each side of up. An arc of 180 gives cos(90) = 0, so a top contact with
    // along = 1 is solid.
    return along > std::cos(m_surfaceArc / 2 * kDegToRad) + kEdge;
}

}  // namespace bopli
