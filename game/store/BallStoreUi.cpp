/*
 * Starts the cycle with the timer alone, so the first gesture comes after S_MAX_TIME_IDLE seconds;
 * "3_laugh" fills two of the three slots drawn from.
 */
#include "game/store/BallStoreUi.h"

namespace bopli {

void BallStoreUi::Start() {
    m_animsHome = {"3_laugh", "3_laugh", "9_like"};
    Subscribe();
    StartIdleTimer();
}

}  // namespace bopli
