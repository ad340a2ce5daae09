#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Bounds2D.h"
#include "engine/physics/PhysicsMath.h"
#include "engine/physics/ShapeBuilder.h"
#include "engine/physics/ShapeFrame.h"

namespace bopli {

class PhysicsWorld;
class Rigidbody2D;

// Shape of an object for collisions, triggers and queries. Its fixtures go on the nearest
// Rigidbody2D of the object or its ancestors, or else on a static body of its own that
// follows the object. The object's layer decides what it collides with.
class Collider2D : public Component {
public:
    bool isTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool trigger);
    Vector2 offset() const { return m_offset; }
    void SetOffset(Vector2 offset);
    float friction() const { return m_friction; }
    void SetFriction(float friction);
    float bounciness() const { return m_bounciness; }
    void SetBounciness(float bounciness);

    // World box around the shapes; empty at the object's position while disabled.
    Bounds2D bounds() const;
    bool OverlapPoint(Vector2 point) const;
    Rigidbody2D* attachedRigidbody() const { return m_attached; }

    // Box2D access: the body the fixtures live on and the fixtures (none while disabled).
    b2Body* body() const { return m_body; }
    const std::vector<b2Fixture*>& fixtures() const { return m_fixtures; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Fields(FieldVisitor& v) override;

protected:
    // The collider's geometry in its object's local space (before offset and scale).
    virtual void BuildShapes(ShapeBuilder& builder) = 0;
    // Geometry setters call this to update live fixtures.
    void RefreshShapes();

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;

    void Attach();
    void Detach();
    void Reattach();
    bool live() const;
    // Collider space to body space, given the lossy scale of the collider's object.
    ShapeFrame FrameFor(Vector2 ownScale) const;
    // Rebuilds the shapes; updates the fixtures in place when the kinds match, so that
    // scaling a collider keeps its contacts.
    void ApplyShapes(const ShapeFrame& frame, bool recreate);
    void CreateFixtures(const std::vector<ShapeData>& shapes);
    void DestroyFixtures();
    void ApplyLayer();
    // Before a step: follows moves, re-parenting, scale and layer changes of the object.
    void Sync();

    // Read by every step's sync, so kept together at the front.
    uintptr_t m_hierarchy = 0;
    b2Body* m_ownBody = nullptr;  // static body when no rigidbody holds the collider
    Rigidbody2D* m_attached = nullptr;
    Pose2D m_ownPose;
    int m_layer = 0;
    Vector2 m_scale;  // lossy scale of the object when m_frame was made
    ShapeFrame m_frame;
    PhysicsWorld* m_world = nullptr;  // set while enabled
    b2Body* m_body = nullptr;         // the body the fixtures are on
    std::vector<b2Fixture*> m_fixtures;

    bool m_isTrigger = false;
    Vector2 m_offset;
    float m_friction = 0.4f;
    float m_bounciness = 0;
};

}  // namespace bopli
