/*
 * Pushes itself sideways towards the player found in Start, and hurts the ball for as long as they
 * touch. Entering costs health at once; staying keeps one ReduceHealth routine pending, with
 * m_timer as its marker.
 */
#include "game/objects/ObjectMonsterFollow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameConstant.h"
#include "game/core/GameController.h"
#include "game/objects/LevelObjects.h"

namespace bopli {

void ObjectMonsterFollow::Fields(FieldVisitor& v) {
    v.Field("m_force", m_force);
    v.Field("m_healthReduce", m_healthReduce);
    v.Field("m_timeWaitToHit", m_timeWaitToHit);
}

void ObjectMonsterFollow::Start() {
    m_timer = 0;
    m_home.Store(transform());
    m_body = gameObject().GetComponent<Rigidbody2D>();
    m_player = gameObject().scene().FindWithTag(GameConstant::TAG_PLAYER);
}

void ObjectMonsterFollow::FixedUpdate() {
    GameObject* player = m_player.get();
    if (!player || !m_body)
        return;
    const bool left = player->transform().position().x < transform().position().x;
    m_body->AddForce({left ? -static_cast<float>(m_force) : static_cast<float>(m_force), 0});
}

void ObjectMonsterFollow::OnTriggerEnter2D(Collider2D& other) {
    if (LevelObjects::IsPlayer(other))
        GameController::UpdateHealth(-m_healthReduce);
}

void ObjectMonsterFollow::OnTriggerStay2D(Collider2D& other) {
    // A nonzero m_timer means a hit is already pending, so only one waits at a time. With the
    // defaults, a ball staying 2.5 s loses 20 on entry and 20 after about 1 s and 2 s.
    if (LevelObjects::IsPlayer(other) && m_timer == 0)
        m_timer = StartRoutine(ReduceHealth());
}

void ObjectMonsterFollow::OnTriggerExit2D(Collider2D& other) {
    if (!LevelObjects::IsPlayer(other))
        return;
    StopRoutine(m_timer);
    m_timer = 0;
}

Routine ObjectMonsterFollow::ReduceHealth() {
    co_await WaitForSeconds{m_timeWaitToHit};
    GameController::UpdateHealth(-m_healthReduce);
    // Lets the next stay event start another wait.
    m_timer = 0;
}

}  // namespace bopli
