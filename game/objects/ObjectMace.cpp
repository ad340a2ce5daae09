/*
 * Runs the mace as a cycle in which each step starts the next, around one reusable tween.
 * WaitStart plays it forward, its completion calls Landed, WaitEnd plays it backwards, and its
 * rewind calls BackOnTop, which starts WaitStart again. Start must find the ground first, since
 * Move fixes the tween's end point when it creates it.
 */
#include "game/objects/ObjectMace.h"

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameConstant.h"
#include "game/core/GameController.h"
#include "game/core/SoundManager.h"
#include "game/objects/LevelObjects.h"
#include "game/objects/LineSprite.h"

namespace bopli {

void ObjectMace::Fields(FieldVisitor& v) {
    v.Field("m_timeWaitStart", m_timeWaitStart);
    v.Field("m_timeMove", m_timeMove);
    v.Field("m_timeWaitEnd", m_timeWaitEnd);
    v.Field("m_healthReduce", m_healthReduce);
    v.Field("m_layer", m_layer);
}

void ObjectMace::Start() {
    // Half the zone's width is the range given to the sounds: a zone 8 wide gives 4, no zone gives
    // 0.
    m_range = m_zone ? m_zone->size().x / 2 : 0;
    if (!m_body)
        return;
    const Transform& head = m_body->transform();
    m_startPos = head.position().xy();
    // Down is taken from the head's own rotation, so a tilted mace drops along its tilt.
    const Vector2 down = -head.TransformDirection({0, 1}).Normalized();
    const auto hit = Engine::Current().System<PhysicsWorld>().Raycast(
        m_startPos, down, PhysicsWorld::kUnlimited, m_layer.bits);
    if (!hit)
        return;
    m_endPos = hit->point;
    StartRoutine(WaitStart());
}

Routine ObjectMace::WaitStart() {
    co_await WaitForSeconds{m_timeWaitStart};
    Move();
    StartChainSound();
}

Routine ObjectMace::WaitEnd() {
    co_await WaitForSeconds{m_timeWaitEnd};
    if (!m_tween)
        co_return;
    StartChainSound();
    m_tween.PlayBackwards();
}

void ObjectMace::Move() {
    if (m_tween) {
        m_tween.PlayForward();
        return;
    }
    if (!m_body)
        return;
    // Auto-kill is off because the same tween is replayed both ways each cycle. Its callbacks
    // capture this, which is why OnDestroy kills it.
    m_tween = Tweens::Move(m_body->transform(), {m_endPos.x, m_endPos.y, 0}, m_timeMove)
                  .SetEase(Ease::InQuint)
                  .SetAutoKill(false)
                  .OnComplete([this] { Landed(); })
                  .OnUpdate([this] { StretchLine(); })
                  .OnRewind([this] { BackOnTop(); });
}

void ObjectMace::Landed() {
    if (m_shake)
        GameController::ShakeCamera();
    StartRoutine(WaitEnd());
    // Ends the looping chain sound for the rest on the ground; WaitEnd starts a new one for the
    // rise.
    RemoveSound();
    ObjectRef thud = SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_MACE, m_range, false,
                                               transform().position().xy());
    if (GameObject* sound = thud.get(); sound && m_body)
        sound->transform().SetPosition(m_body->transform().position());
}

void ObjectMace::BackOnTop() {
    StartRoutine(WaitStart());
    RemoveSound();
}

void ObjectMace::StretchLine() {
    // The chain is as long as the head's distance from its rest: 3 units down gives a size.y of 3.
    if (m_line && m_body)
        m_line->size.y = Vector2::Distance(m_body->transform().position().xy(), m_startPos);
}

void ObjectMace::StartChainSound() {
    if (m_sound)
        return;
    m_sound = SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_DOOR_SWITCH, m_range, true,
                                        transform().position().xy());
}

void ObjectMace::RemoveSound() {
    GameObject::Destroy(m_sound.get());
    // Clearing the reference lets the next StartChainSound pass its test.
    m_sound = {};
}

void ObjectMace::OnTriggerEnter2D(Collider2D& other) {
    // Landed reads this flag, so only a ball inside at the moment of landing brings a shake.
    if (LevelObjects::IsPlayer(other))
        m_shake = true;
}

void ObjectMace::OnTriggerExit2D(Collider2D& other) {
    if (LevelObjects::IsPlayer(other))
        m_shake = false;
}

}  // namespace bopli
