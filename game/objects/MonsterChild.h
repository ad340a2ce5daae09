#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/GameObject.h"
#include "game/core/GameController.h"
#include "game/objects/LevelObjects.h"

namespace bopli {

// The child-collider pattern of the monsters and hazards: a trigger on a child object that
// forwards the ball's entry to its owner, set by the prefab or else found on the parent node
// when the child is created. Without an owner it does nothing.
template <typename Owner>
class MonsterChild : public Component {
public:
    ComponentRef<Owner> m_owner;

    void Awake() override {
        if (m_owner)
            return;
        if (Transform* parent = transform().parent())
            m_owner = parent->gameObject().GetComponent<Owner>();
    }

    void OnTriggerEnter2D(Collider2D& other) override {
        Owner* owner = m_owner.get();
        if (owner && LevelObjects::IsPlayer(other) && !IsDead(*owner))
            Forward(*owner);
    }

protected:
    virtual void Forward(Owner& owner) = 0;

private:
    static bool IsDead(const Owner& owner) {
        if constexpr (requires { owner.IsDead(); })
            return owner.IsDead();
        return false;
    }
};

// A weak spot: the ball entering it kills the living monster.
template <typename Owner>
class MonsterWeakSpot : public MonsterChild<Owner> {
protected:
    void Forward(Owner& owner) override { owner.Dead(); }
};

// A hurting zone: the ball entering it loses the owner's damage.
template <typename Owner>
class HurtZone : public MonsterChild<Owner> {
protected:
    void Forward(Owner& owner) override { GameController::UpdateHealth(-owner.GetDamage()); }
};

}  // namespace bopli
