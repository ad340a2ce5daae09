/*
 * Listens for the skeleton's completion event, then runs the Completed hook and destroys the
 * object.
 */
#include "game/gameplay/OneShotEffect.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"

namespace bopli {

void OneShotEffect::Awake() {
    m_skeletonAnimation = gameObject().GetComponent<SkeletonAnimation>();
    m_completeToken = m_skeletonAnimation->state().completeEvent.Add([this](const TrackEntry&) {
        Completed();
        GameObject::Destroy(&gameObject());
    });
}

// The handler captures this, so it must be removed before the component goes.
void OneShotEffect::OnDestroy() {
    if (m_skeletonAnimation)
        m_skeletonAnimation->state().completeEvent.Remove(m_completeToken);
}

}  // namespace bopli
