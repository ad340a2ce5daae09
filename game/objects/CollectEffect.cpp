/*
 * Shows a one-shot effect in the collectible's place and runs a callback when it ends. The
 * callback and the removal of the shown object happen either in the completion handler or, if
 * nothing can play, before Play returns.
 */
#include "game/objects/CollectEffect.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"

namespace bopli {

void CollectEffect::Play(GameObject* effect, GameObject* shown, const Transform& collectible,
                         std::function<void()> done) {
    SkeletonAnimation* animation = effect ? effect->GetComponent<SkeletonAnimation>() : nullptr;
    if (shown) {
        shown->transform().SetParent(collectible.parent(), false);
        // Set after the parent, because the reparenting keeps the local placement and so would
        // shift a world position set earlier.
        shown->transform().SetPosition(collectible.position());
        shown->SetActive(true);
    }
    if (!animation || !animation->state().SetAnimation(0, kAnimation, false)) {
        if (done)
            done();
        GameObject::Destroy(shown);
        return;
    }
    ObjectRef remove = shown;
    animation->state().completeEvent.Add([remove, done = std::move(done)](const TrackEntry& entry) {
        // The event belongs to the whole animation state, so completions of other animations are
        // ignored.
        if (entry.name() != kAnimation)
            return;
        if (done)
            done();
        GameObject::Destroy(remove.get());
    });
}

}  // namespace bopli
