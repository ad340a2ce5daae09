/*
 * Runs the idle and gesture cycle unless SetAnimation has fixed one loop; m_customAnim makes that
 * hold even when Start runs afterwards.
 */
#include "game/store/BallUi.h"

namespace bopli {

void BallUi::SetAnimation(const std::string& animation) {
    m_customAnim = true;
    // Both ends of the cycle must be cut: the pending timer would start a gesture, and OnComplete
    // would return to idle after two loops.
    StopAllRoutines();
    Unsubscribe();
    Play(animation);
}

void BallUi::Start() {
    m_animsHome = {"3_laugh", "taytrai", "tayphai", "3_laugh", "9_like", "7_getads1", "8_getads2"};
    if (m_customAnim)
        return;
    Subscribe();
    PlayNormal();
}

}  // namespace bopli
