/*
 * Converts poses between local and world space by walking the parent chain on each call; no world
 * value is cached, so a moved ancestor shows at once. Points go through full matrices, while
 * angles are added and scales multiplied link by link. SetParent reads the world pose with the
 * getters, relinks both sides and writes the pose back.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Affine2.h"
#include "engine/core/GameObject.h"

namespace bopli {

namespace {
// The parent's matrix stands on the left, so the local pose applies first.
Affine2 WorldMatrix(const Transform& t) {
    const Vector3 s = t.localScale();
    Affine2 local = Affine2::TRS(t.localPosition().xy(), t.localRotation(), {s.x, s.y});
    return t.parent() ? WorldMatrix(*t.parent()) * local : local;
}
}  // namespace

Vector3 Transform::position() const {
    Vector2 p =
        m_parent ? WorldMatrix(*m_parent).Apply(m_localPosition.xy()) : m_localPosition.xy();
    // Depth just adds up along the chain; rotation and scale do not touch it.
    float z = m_localPosition.z + (m_parent ? m_parent->position().z : 0.0f);
    return {p.x, p.y, z};
}

void Transform::SetPosition(Vector3 world) {
    if (!m_parent) {
        m_localPosition = world;
        return;
    }
    // Only the parent's matrix is undone. Under an unrotated parent at (10, 0) with scale 2, world
    // (14, 0) becomes local (2, 0).
    Vector2 local = WorldMatrix(*m_parent).Inverse().Apply(world.xy());
    m_localPosition = {local.x, local.y, world.z - m_parent->position().z};
}

float Transform::rotation() const {
    return m_localRotation + (m_parent ? m_parent->rotation() : 0.0f);
}

void Transform::SetRotation(float worldDegrees) {
    m_localRotation = worldDegrees - (m_parent ? m_parent->rotation() : 0.0f);
}

Vector2 Transform::lossyScale() const {
    Vector2 s{m_localScale.x, m_localScale.y};
    if (m_parent) {
        Vector2 ps = m_parent->lossyScale();
        s = {s.x * ps.x, s.y * ps.y};
    }
    return s;
}

Vector2 Transform::TransformPoint(Vector2 local) const {
    return WorldMatrix(*this).Apply(local);
}

Vector2 Transform::InverseTransformPoint(Vector2 world) const {
    return WorldMatrix(*this).Inverse().Apply(world);
}

// Uses neither position nor scale, so the length is kept: at 90 degrees (1, 0) becomes (0, 1).
Vector2 Transform::TransformDirection(Vector2 local) const {
    float r = rotation() * kDegToRad;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs * local.x - sn * local.y, sn * local.x + cs * local.y};
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Refuses a descendant as parent: the cycle would make every walk up the chain endless.
    if (parent == m_parent || parent == this || (parent && parent->IsChildOf(*this)))
        return;
    // Must be read before relinking, as the getters follow m_parent.
    Vector3 worldPos = position();
    float worldRot = rotation();
    Vector2 worldScale = lossyScale();
    if (m_parent)
        std::erase(m_parent->m_children, this);
    m_parent = parent;
    if (m_parent)
        m_parent->m_children.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector2 ps = m_parent ? m_parent->lossyScale() : Vector2{1, 1};
        // World scale 3 under parent scale 2 gives 1.5; a zero parent scale gives 0 instead of a
        // division by zero.
        m_localScale = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                        m_localScale.z};
    }
    m_owner.OnParentChanged();
}

Transform* Transform::Find(std::string_view childName) const {
    for (Transform* child : m_children) {
        if (child->m_owner.name() == childName)
            return child;
    }
    return nullptr;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->m_parent) {
        if (t == &ancestor)
            return true;
    }
    return false;
}

}  // namespace bopli
