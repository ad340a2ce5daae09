/*
 * Flies a bullet by computing its place from the start point and the time flown, not by adding up
 * frame steps. Init or Reset sets the start point, time and direction that Update reads. A hit
 * goes through StartDestroy, which sets m_dead so that flight and further hits stop while the
 * burst plays.
 */
#include "game/objects/ObjectMonsterFireBullet.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameConstant.h"
#include "game/core/GameController.h"
#include "game/core/SoundManager.h"
#include "game/objects/LevelObjects.h"

namespace bopli {

namespace {
constexpr float kSoundDistance = 10;

// A node that is missing counts as the world origin.
Vector3 WorldPosition(const ObjectRef& node) {
    GameObject* object = node.get();
    return object ? object->transform().position() : Vector3{};
}

bool StopsBullets(const GameObject& object) {
    return object.CompareTag(GameConstant::TAG_GROUND) ||
           object.CompareTag(GameConstant::TAG_WALL) ||
           object.CompareTag(GameConstant::TAG_OBJECT_BOX);
}
}  // namespace

void ObjectMonsterFireBullet::Init(int damage, float bulletSpeed) {
    m_dead = false;
    m_startTime = Time::time();
    m_damage = damage;
    m_bulletSpeed = bulletSpeed;
    const Vector3 muzzle = WorldPosition(m_shootPoint);
    const Vector2 aim = (muzzle - WorldPosition(m_startShootPoint)).xy().Normalized();
    // The y is negated here and subtracted in Update, so the two cancel. With the muzzle 3 right
    // of and 4 above the rear point, aim is (0.6, 0.8) and m_direction (0.6, -0.8); at speed 10,
    // after 0.5 s, the bullet is 3 right of and 4 above the muzzle.
    m_direction = {aim.x, -aim.y};
    m_startPos = muzzle;
    transform().SetPosition(muzzle);
}

void ObjectMonsterFireBullet::Reset(Vector2 direction) {
    m_direction = direction;
    // Place and time must restart together, or the distance already flown would be added again.
    m_startPos = transform().position();
    m_startTime = Time::time();
}

void ObjectMonsterFireBullet::Start() {
    if (m_animation) {
        Listen(m_animation->state().completeEvent, this, &ObjectMonsterFireBullet::OnComplete);
        m_animation->state().SetAnimation(0, kAnimationFlight, true);
    }
    SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_ENEMI_SHOOT, kSoundDistance, false,
                              transform().position().xy());
}

void ObjectMonsterFireBullet::Update() {
    if (m_dead)
        return;
    const float distance = (Time::time() - m_startTime) * m_bulletSpeed;
    transform().SetPosition(
        {m_startPos.x + distance * m_direction.x, m_startPos.y - distance * m_direction.y, 0});
}

void ObjectMonsterFireBullet::OnTriggerEnter2D(Collider2D& other) {
    if (m_dead)
        return;
    if (LevelObjects::IsPlayer(other)) {
        StartDestroy();
        GameController::UpdateHealth(-m_damage);
    } else if (StopsBullets(other.gameObject())) {
        StartDestroy();
    }
}

void ObjectMonsterFireBullet::StartDestroy() {
    SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_BULLET, kSoundDistance, false,
                              transform().position().xy());
    m_dead = true;
    // Without an animation to play, no completion would come to remove the bullet, so it goes at
    // once.
    if (!m_animation || !m_animation->state().SetAnimation(0, kAnimationBurst, false))
        GameObject::Destroy(&gameObject());
}

void ObjectMonsterFireBullet::OnComplete(const TrackEntry& entry) {
    // The looping flight animation reports completions too; these must not remove the bullet.
    if (entry.name() == kAnimationBurst)
        GameObject::Destroy(&gameObject());
}

}  // namespace bopli
