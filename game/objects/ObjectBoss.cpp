/*
 * Carries a boss fight from set-up to death and leaves the attack itself to StartAttack. Awake
 * subscribes to the game's events, and ready-play leads through an opening pause to the first
 * attack. A hit cancels the running routines and plays the hit animation, whose completion starts
 * the attack again, until health runs out and the death animation leads to OnDead. The flags
 * m_dead and m_frozen keep new attacks from starting.
 */
#include "game/objects/ObjectBoss.h"

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameConstant.h"
#include "game/core/GameController.h"
#include "game/objects/LevelObjects.h"
#include "game/objects/MonsterDeath.h"
#include "game/objects/MonsterSounds.h"

namespace bopli {

namespace {

void BoostFields(FieldVisitor& v, const std::string& prefix, BoostItem& item) {
    v.Field(prefix + ".price", item.price);
    v.Field(prefix + ".ratio", item.ratio);
    v.Field(prefix + ".active", item.active);
}

}  // namespace

void ObjectBoss::Fields(FieldVisitor& v) {
    v.Field("m_healthPoint", m_healthPoint);
    v.Field("m_damage", m_damage);
    v.Field("m_hitDamage", m_hitDamage);
    v.Field("m_timeStun", m_timeStun);
    BoostFields(v, "m_itemDamage", m_itemDamage);
    BoostFields(v, "m_itemHealth", m_itemHealth);
}

void ObjectBoss::Awake() {
    Listen(GameController::readyEvent, this, &ObjectBoss::OnReady);
    Listen(GameController::useBoostItemEvent, this, &ObjectBoss::OnUseBoostItem);
    Listen(GameController::readyPlayEvent, this, &ObjectBoss::OnReadyPlay);
    Listen(GameController::stopPlayerEvent, this, &ObjectBoss::OnFinish);
}

void ObjectBoss::Start() {
    // Coins stay off during the fight; Dead turns them on again.
    GameController::ActiveCoin(false);
    Init();
}

void ObjectBoss::Init() {
    ShowWeakSpot(false);
    m_ball = gameObject().scene().FindWithTag(GameConstant::TAG_PLAYER);
    if (m_animation) {
        Listen(m_animation->state().completeEvent, this, &ObjectBoss::OnAnimComplete);
        Listen(m_animation->state().eventEvent, this, &ObjectBoss::OnAnimEvent);
    }
}

void ObjectBoss::OnReady() {
    GameController::ActiveBoss(m_avatar, m_itemDamage.active || m_itemHealth.active);
    GameController::ActiveBoostItem(&m_itemDamage);
    GameController::ActiveBoostItem(&m_itemHealth);
}

void ObjectBoss::OnUseBoostItem(BoostItem* item) {
    // The damage boost strengthens the ball's hits and the health boost weakens the boss's contact
    // damage. With a ratio of 2, a hit of 20 becomes 40, so 100 health lasts three hits instead of
    // five, and contact damage of 50 becomes 25. A zero health ratio is skipped because it would
    // divide by zero.
    if (dynamic_cast<BoostDamageItem*>(item))
        m_hitDamage *= m_itemDamage.ratio;
    else if (dynamic_cast<BoostHealthItem*>(item) && m_itemHealth.ratio != 0)
        m_damage /= m_itemHealth.ratio;
}

void ObjectBoss::OnReadyPlay() {
    if (m_ball && !m_dead && !m_frozen)
        StartRoutine(StartBoss());
}

Routine ObjectBoss::StartBoss() {
    SetAnimation(ANIM_IDLE, true);
    co_await WaitForSeconds{kOpeningPause};
    StartAttack();
}

void ObjectBoss::OnFinish() {
    m_frozen = true;
    // Also cancels an opening pause still under way, so no attack follows it.
    StopAllRoutines();
    if (!m_dead)
        SetAnimation(ANIM_IDLE, true);
}

void ObjectBoss::OnTriggerEnter2D(Collider2D& other) {
    if (!m_dead && LevelObjects::IsPlayer(other))
        GameController::UpdateHealth(-m_damage);
}

void ObjectBoss::Hurt() {
    // Ends the current wait of the attack cycle, so that its next step cannot cut into the hit
    // animation.
    StopAllRoutines();
    m_healthPoint -= m_hitDamage;
    GameController::UpdatePoint(m_hitDamage);
    if (m_healthPoint <= 0)
        Dead();
    else
        SetAnimation(ANIM_HIT, false);
}

void ObjectBoss::Dead() {
    MonsterSounds::PlayHurtEnemy(transform());
    m_dead = true;
    if (m_collider)
        m_collider->SetEnabled(false);
    SetAnimation(ANIM_DEAD, false);
    GameController::ActiveCoin(true);
    // OnDead normally follows the completion of the death animation; without an animation nothing
    // would call it.
    if (!m_animation)
        OnDead();
}

void ObjectBoss::OnDead() {
    GameController::ActiveMagnet();
    if (m_effectDead) {
        Transform* parent = transform().parent();
        GameObject& effect = gameObject().scene().Instantiate(
            m_effectDead, parent ? &parent->gameObject() : nullptr);
        // The effect shares the boss's parent, so the local position can be carried over directly,
        // raised by kEffectRise.
        Vector3 at = transform().localPosition();
        effect.transform().SetLocalPosition({at.x, at.y + kEffectRise, 0});
    }
    GameObject::Destroy(&gameObject());
}

void ObjectBoss::OnAnimComplete(const TrackEntry& entry) {
    // Only the return to attacking depends on the flags; a boss killed before the fight froze is
    // still removed when its death animation completes.
    if (entry.name() == ANIM_HIT && !m_dead && !m_frozen)
        StartAttack();
    else if (entry.name() == ANIM_DEAD)
        OnDead();
}

void ObjectBoss::SetAnimation(const char* name, bool loop) {
    if (m_animation)
        m_animation->state().SetAnimation(0, name, loop);
}

void ObjectBoss::ShowWeakSpot(bool show) {
    LevelObjects::Show(m_effectStun, show);
}

float ObjectBoss::StepTowardsBall() const {
    const float dx = m_ball ? m_ball->transform().position().x - transform().position().x : 0;
    // Limits the distance but keeps its sign: 8 gives 8 * 5 / 8 = 5, -8 gives -5, and 3 stays 3.
    // The division is reached only above kMaxStep, so never with zero. Without a ball the step is
    // 0.
    return std::fabs(dx) > kMaxStep ? dx * kMaxStep / std::fabs(dx) : dx;
}

}  // namespace bopli
