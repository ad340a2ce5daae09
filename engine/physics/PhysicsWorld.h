#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/physics/ContactFilter.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/OneWayPlatforms.h"
#include "engine/physics/RaycastHit2D.h"

namespace bopli {

class Collider2D;
class Effector2D;
class HingeJoint2D;
class PlatformEffector2D;
class Rigidbody2D;

// The 2D physics of the engine: a Box2D world stepped at the fixed rate. Each step first
// pushes moved transforms into the bodies, applies forces and effectors, steps, writes the
// moving bodies back to their transforms, and then delivers the contact events.
// 1 world unit is 1 metre; angles are degrees.
class PhysicsWorld : public EngineSystem {
public:
    static constexpr int kLayerCount = 32;
    static constexpr uint32_t kAllLayers = ~0u;
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();
    // Longest cast; unlimited casts stop here.
    static constexpr float kMaxCastDistance = 1e4f;

    PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld() override;

    void FixedStep(float dt) override;
    void Update(float dt) override;
    void EndFrame() override;

    Vector2 gravity() const;
    void SetGravity(Vector2 gravity);
    int velocityIterations() const { return m_velocityIterations; }
    int positionIterations() const { return m_positionIterations; }
    void SetIterations(int velocity, int position);

    // 32 layers, all colliding with each other at first.
    void SetLayerCollision(int a, int b, bool collide);
    bool GetLayerCollision(int a, int b) const { return m_filter.LayersCollide(a, b); }

    // Queries see colliders on layers in layerMask (bit per layer). Triggers only when
    // queriesHitTriggers is on. A cast that starts inside a collider hits it at distance 0
    // with the normal against the direction, unless queriesStartInColliders is off.
    bool queriesHitTriggers() const { return m_queriesHitTriggers; }
    void SetQueriesHitTriggers(bool hit) { m_queriesHitTriggers = hit; }
    bool queriesStartInColliders() const { return m_queriesStartInColliders; }
    void SetQueriesStartInColliders(bool hit) { m_queriesStartInColliders = hit; }

    std::optional<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction,
                                        float distance = kUnlimited,
                                        uint32_t layerMask = kAllLayers) const;
    std::optional<RaycastHit2D> CircleCast(Vector2 origin, float radius, Vector2 direction,
                                           float distance = kUnlimited,
                                           uint32_t layerMask = kAllLayers) const;
    // A box of the given size, turned by angle degrees.
    std::optional<RaycastHit2D> BoxCast(Vector2 origin, Vector2 size, float angle,
                                        Vector2 direction, float distance = kUnlimited,
                                        uint32_t layerMask = kAllLayers) const;
    Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = kAllLayers) const;
    Collider2D* OverlapCircle(Vector2 center, float radius, uint32_t layerMask = kAllLayers) const;

    // Pushes moved transforms into the bodies now instead of at the next step.
    void SyncTransforms();

    b2World& box2d() { return m_world; }

private:
    friend class Collider2D;
    friend class Effector2D;
    friend class HingeJoint2D;
    friend class PlatformEffector2D;
    friend class Rigidbody2D;

    struct JointWatcher : b2DestructionListener {
        void SayGoodbye(b2Joint* joint) override;
        void SayGoodbye(b2Fixture*) override {}
    };
    // Box2D's one contact listener: the tracker's events and the one-way platforms.
    struct ContactRouter : b2ContactListener {
        ContactTracker& tracker;
        OneWayPlatforms& platforms;
        ContactRouter(ContactTracker& t, OneWayPlatforms& p) : tracker(t), platforms(p) {}
        void BeginContact(b2Contact* contact) override { tracker.BeginContact(contact); }
        void EndContact(b2Contact* contact) override {
            platforms.EndContact(*contact);
            tracker.EndContact(contact);
        }
        void PreSolve(b2Contact* contact, const b2Manifold*) override {
            platforms.PreSolve(*contact);
        }
    };

    void Sync(float dt);
    void DeliverContacts() { m_contacts.Deliver(); }
    // Wakes the bodies touching or overlapping body, after it moved or changed shape.
    void WakeAround(b2Body& body);
    static void ResetMaterials(b2Body& body);
    void ForgetRigidbody(const Rigidbody2D& rb);
    bool Accepts(const b2Fixture& fixture, uint32_t layerMask) const;
    std::optional<RaycastHit2D> ShapeCast(const b2Shape& shape, const b2Transform& start,
                                          Vector2 direction, float distance,
                                          uint32_t layerMask) const;

    b2World m_world;
    b2Body* m_ground;  // anchor of joints without a connected body
    ContactFilter m_filter;
    ContactTracker m_contacts;
    OneWayPlatforms m_platforms;
    ContactRouter m_router{m_contacts, m_platforms};
    JointWatcher m_jointWatcher;
    std::vector<Rigidbody2D*> m_bodies;
    std::vector<Collider2D*> m_colliders;
    std::vector<Effector2D*> m_effectors;
    std::vector<HingeJoint2D*> m_hinges;
    int m_velocityIterations = 8;
    int m_positionIterations = 3;
    bool m_queriesHitTriggers = false;
    bool m_queriesStartInColliders = true;
};

}  // namespace bopli
