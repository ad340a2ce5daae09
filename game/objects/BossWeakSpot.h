#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameConstant.h"

namespace bopli {

// A boss's weak spot, on its stun effect with a solid collider: the ball landing on it while
// the boss lives is bounced off, hurts the boss, and the spot is gone until the next stun.
template <typename Boss>
class BossWeakSpot : public Component {
public:
    static constexpr float kBounceForce = 3000;

    ComponentRef<Boss> m_boss;

    void OnCollisionEnter2D(const Collision2D& collision) override {
        Boss* boss = m_boss.get();
        if (!boss || boss->IsDead() || !collision.gameObject().CompareTag(GameConstant::TAG_PLAYER))
            return;
        if (collision.rigidbody)
            collision.rigidbody->AddForce({0, kBounceForce});
        boss->Hurt();
        gameObject().SetActive(false);
    }
};

}  // namespace bopli
