#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace bopli {

class GameObject;

// 2D affine pose of an object relative to its parent: position (z is carried along for
// draw order), rotation in degrees about z, and scale.
class Transform {
public:
    explicit Transform(GameObject& owner) : m_owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return m_owner; }

    Vector3 localPosition() const { return m_localPosition; }
    void SetLocalPosition(Vector3 p) { m_localPosition = p; }
    float localRotation() const { return m_localRotation; }
    void SetLocalRotation(float degrees) { m_localRotation = degrees; }
    Vector3 localScale() const { return m_localScale; }
    void SetLocalScale(Vector3 s) { m_localScale = s; }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    float rotation() const;
    void SetRotation(float worldDegrees);
    Vector2 lossyScale() const;

    Vector2 TransformPoint(Vector2 local) const;
    Vector2 InverseTransformPoint(Vector2 world) const;
    Vector2 TransformDirection(Vector2 local) const;

    Transform* parent() const { return m_parent; }
    // Re-parents; with worldPositionStays the world pose is kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return m_children; }
    Transform* Find(std::string_view childName) const;
    bool IsChildOf(const Transform& ancestor) const;

private:
    friend class Scene;

    GameObject& m_owner;
    Vector3 m_localPosition;
    float m_localRotation = 0;
    Vector3 m_localScale = Vector3::One();
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
};

}  // namespace bopli
