/*
 * Ends a killed monster in two stages: Begin plays the sound, switches off its effector and
 * collider and hides its body, then the death effect takes its place and the monster is destroyed,
 * at once or after its "dead" animation.
 */
#include "game/objects/MonsterDeath.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ObjectRef.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Effector2D.h"
#include "game/objects/LevelObjects.h"
#include "game/objects/MonsterSounds.h"

namespace bopli {

void MonsterDeath::Begin(GameObject& monster, Effector2D* effector, Collider2D* collider,
                         GameObject* body) {
    MonsterSounds::PlayHurtEnemy(monster.transform());
    if (effector)
        effector->SetEnabled(false);
    if (collider)
        collider->SetEnabled(false);
    LevelObjects::Show(body, false);
}

void MonsterDeath::PlaceEffectAndRemove(const Prefab& effectDead, GameObject& monster) {
    if (effectDead) {
        Transform* parent = monster.transform().parent();
        GameObject& effect =
            monster.scene().Instantiate(effectDead, parent ? &parent->gameObject() : nullptr);
        // Both have the same parent, so the same local position puts the effect where the monster
        // was.
        effect.transform().SetLocalPosition(monster.transform().localPosition());
    }
    GameObject::Destroy(&monster);
}

void MonsterDeath::PlayDeadThenRemove(SkeletonAnimation* animation, const Prefab& effectDead,
                                      GameObject& monster) {
    // If "dead" cannot be started, no completion would ever come, so the monster is removed right
    // away.
    if (!animation || !animation->state().SetAnimation(0, kAnimationDead, false)) {
        PlaceEffectAndRemove(effectDead, monster);
        return;
    }
    // The handler runs later, so it holds an ObjectRef and checks that the monster still exists.
    // The name test skips completions of other animations.
    animation->state().completeEvent.Add(
        [effectDead, dying = ObjectRef(&monster)](const TrackEntry& entry) {
            if (GameObject* monster = dying.get(); monster && entry.name() == kAnimationDead)
                PlaceEffectAndRemove(effectDead, *monster);
        });
}

}  // namespace bopli
