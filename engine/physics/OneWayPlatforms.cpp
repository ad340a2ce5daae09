/*
 * Decides, just before the solver uses a contact, whether a one-way platform lets it through. A
 * contact found passable is remembered by its address until it ends, while one found solid is
 * judged again at the next pre-solve.
 */
#include "engine/physics/OneWayPlatforms.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsMath.h"
#include "engine/physics/PlatformEffector2D.h"

namespace bopli {

namespace {
const PlatformEffector2D* PlatformOf(const b2Fixture& fixture) {
    if (fixture.IsSensor())
        return nullptr;
    const auto* effector = ColliderOf(fixture)->gameObject().GetComponent<PlatformEffector2D>();
    return effector && effector->isActiveAndEnabled() ? effector : nullptr;
}
}  // namespace

void OneWayPlatforms::PreSolve(b2Contact& contact) {
    if (m_live <= 0)
        return;
    // Box2D enables a contact again whenever it updates it, so disabling must be repeated each
    // step.
    if (m_passing.contains(&contact)) {
        contact.SetEnabled(false);
        return;
    }
    const b2Fixture& a = *contact.GetFixtureA();
    const b2Fixture& b = *contact.GetFixtureB();
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    // Either fixture can be the platform; negating the normal keeps it pointing away from the one
    // tested.
    if (Passes(a, b, manifold.normal) || Passes(b, a, -manifold.normal)) {
        m_passing.insert(&contact);
        contact.SetEnabled(false);
    }
}

bool OneWayPlatforms::Passes(const b2Fixture& platform, const b2Fixture& other, b2Vec2 normal) {
    const PlatformEffector2D* effector = PlatformOf(platform);
    if (!effector || other.IsSensor())
        return false;
    if (!(effector->colliderMask() & LayerBit(ColliderOf(other)->gameObject().layer())))
        return false;
    return !effector->Solid(ToVector2(normal));
}

}  // namespace bopli
