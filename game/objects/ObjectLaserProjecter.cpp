/*
 * Traces the beam anew every frame with a chain of raycasts, each starting where the last one hit
 * a mirror. The hit points become the line's points, and a receiver at the end is notified on each
 * trace, which is what keeps it switched on.
 */
#include "game/objects/ObjectLaserProjecter.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/LineRenderer.h"
#include "game/core/GameConstant.h"
#include "game/objects/ObjectLaserReceiver.h"

namespace bopli {

namespace {
// Mirrors the direction about the surface: (1, 0) on a normal of (-0.71, 0.71) has a dot product
// of -0.71, which gives (0, 1), so a beam going right turns up.
Vector2 Reflect(Vector2 direction, Vector2 normal) {
    const Vector2 reflected = direction - normal * (2 * Vector2::Dot(direction, normal));
    return reflected.Normalized();
}
}  // namespace

void ObjectLaserProjecter::Fields(FieldVisitor& v) {
    v.Field("m_color", m_color);
    v.Field("m_size", m_size);
    v.Field("m_layer", m_layer);
}

void ObjectLaserProjecter::Start() {
    if (!m_lineRenderer)
        return;
    m_lineRenderer->SetColor(m_color);
    m_lineRenderer->SetWidth(m_size);
}

void ObjectLaserProjecter::Update() {
    const float angle = transform().rotation() * kDegToRad;
    // The up direction for a rotation in degrees: 0 gives (0, 1) and 90 gives (-1, 0).
    CalculateLaserLine(transform().position().xy(), {-std::sin(angle), std::cos(angle)});
}

std::vector<Vector2> ObjectLaserProjecter::CalculateLaserLine(Vector2 startPos, Vector2 direction) {
    const PhysicsWorld& world = Engine::Current().System<PhysicsWorld>();
    std::vector<Vector2> points{startPos};
    for (int casts = 1;; ++casts) {
        // The offset lifts the ray off the mirror it just left; starting exactly on the surface,
        // it could hit the same mirror again.
        const auto hit = world.Raycast(startPos + direction * kStartOffset, direction, MAX_DISTANCE,
                                       m_layer.bits);
        if (!hit) {
            points.push_back(startPos + direction * MAX_DISTANCE);
            break;
        }
        points.push_back(hit->point);
        GameObject& object = hit->collider->gameObject();
        if (object.CompareTag(GameConstant::TAG_LASER_RECEIVER)) {
            if (auto* receiver = object.GetComponent<ObjectLaserReceiver>())
                receiver->Received();
            break;
        }
        // Tested after the hit point is stored, so the last permitted ray is still drawn. Eleven
        // rays give at most twelve points.
        if (!object.CompareTag(GameConstant::TAG_MIRROR) || casts == kMaxCasts)
            break;
        direction = Reflect(direction, hit->normal);
        startPos = hit->point;
    }
    if (m_lineRenderer)
        m_lineRenderer->SetPoints(points);
    return points;
}

}  // namespace bopli
