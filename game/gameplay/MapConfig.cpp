/*
 * Runs a single routine from the level's start that shows and hides the skip-level button through
 * GameController::ShowSkipLevel.
 */
#include "game/gameplay/MapConfig.h"

#include "game/core/GameController.h"

namespace bopli {

void MapConfig::Start() {
    StartRoutine(SkipLevelTiming());
}

void MapConfig::Fields(FieldVisitor& v) {
    v.Field("m_waitFirstTime", m_waitFirstTime);
    v.Field("m_waitAfterFirstTime", m_waitAfterFirstTime);
    v.Field("m_visibleTime", m_visibleTime);
}

Routine MapConfig::SkipLevelTiming() {
    if (m_waitFirstTime < 0) {
        GameController::ShowSkipLevel(true);
        co_return;
    }
    co_await WaitForSeconds{m_waitFirstTime};
    GameController::ShowSkipLevel(true);
    if (m_visibleTime < 0)
        co_return;
    // With m_waitFirstTime 20, m_visibleTime 5 and m_waitAfterFirstTime 10, the button shows at 20
    // s, hides at 25 s and shows again at 35 s.
    for (;;) {
        co_await WaitForSeconds{m_visibleTime};
        GameController::ShowSkipLevel(false);
        co_await WaitForSeconds{m_waitAfterFirstTime};
        GameController::ShowSkipLevel(true);
    }
}

}  // namespace bopli
