/*
 * Gathers the dynamic bodies touching the object's trigger colliders and pushes each with the
 * force that ForceOn, supplied by the subclass, returns for it. While enabled it is listed in the
 * world's m_effectors; disabling takes it off and clears m_world.
 */
#include "engine/physics/Effector2D.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace bopli {

void Effector2D::OnEnable() {
    m_world = &Engine::Current().System<PhysicsWorld>();
    m_world->m_effectors.push_back(this);
}

void Effector2D::OnDisable() {
    std::erase(m_world->m_effectors, this);
    m_world = nullptr;
}

void Effector2D::Apply() {
    std::vector<b2Body*> inside;
    for (Collider2D* area : gameObject().GetComponents<Collider2D>()) {
        if (!area->isTrigger())
            continue;
        for (b2Fixture* fixture : area->fixtures()) {
            for (b2ContactEdge* edge = fixture->GetBody()->GetContactList(); edge;
                 edge = edge->next) {
                b2Contact* contact = edge->contact;
                if (!contact->IsTouching())
                    continue;
                // The list holds contacts of the whole body, so those that don't involve this
                // fixture give null and are skipped.
                b2Fixture* other = contact->GetFixtureA() == fixture   ? contact->GetFixtureB()
                                   : contact->GetFixtureB() == fixture ? contact->GetFixtureA()
                                                                       : nullptr;
                if (!other || other->IsSensor() || other->GetBody()->GetType() != b2_dynamicBody)
                    continue;
                if (!(m_colliderMask & LayerBit(ColliderOf(*other)->gameObject().layer())))
                    continue;
                // A body with several colliders inside, or in two areas at once, is listed once
                // and so pushed once.
                if (std::find(inside.begin(), inside.end(), other->GetBody()) == inside.end())
                    inside.push_back(other->GetBody());
            }
        }
    }
    for (b2Body* body : inside)
        body->ApplyForceToCenter(ToB2(ForceOn(*body)), true);
}

}  // namespace bopli
