/*
 * Replays or skips the current level for the HUD and reports each to TrackingManager.
 */
#include "game/gameplay/HudActions.h"

#include "engine/core/Engine.h"
#include "game/core/GameConstant.h"
#include "game/core/MainModel.h"
#include "game/core/TrackingManager.h"
#include "game/services/AdsManager.h"

namespace bopli::HudActions {

void ReplayLevel() {
    Engine::Current().scenes().ReloadActiveScene();
    TrackingManager::Replay(MainModel::GetMapLevel());
}

void SkipLevelByVideo() {
    AdsManager::ShowVideoReward(GameConstant::ADS_SKIP_LEVEL, {}, {});
    // Reported right after the video is requested, without looking at its outcome.
    TrackingManager::SkipLevel(MainModel::GetMapLevel());
}

}  // namespace bopli::HudActions
