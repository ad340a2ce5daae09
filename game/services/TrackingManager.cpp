/*
 * Turns gameplay moments into analytics events, one method for each moment, with the level or skin
 * as a parameter where there is one. Starting and completing a level can send a second event whose
 * name contains the level number; the other methods send a single event. No state is kept here;
 * the limit for the numbered events is read from MainModel at each call.
 */
#include "game/services/TrackingManager.h"

#include <string>

#include "game/core/MainModel.h"
#include "game/services/Analytics.h"

namespace bopli {

namespace {
void LogPerLevel(const char* prefix, int level) {
    // The limit is exclusive: with trackingAtLevel at 10, starting level 9 logs both LEVEL_START_9
    // and LEVEL_START, while level 10 logs LEVEL_START alone. This bounds the number of distinct
    // event names.
    if (level < MainModel::trackingAtLevel)
        Analytics::LogEvent(prefix + std::to_string(level));
}
}  // namespace

void TrackingManager::StartLevel(int level) {
    LogPerLevel("LEVEL_START_", level);
    Analytics::LogEvent("LEVEL_START", "level", level);
}

void TrackingManager::CompleteLevel(int level) {
    LogPerLevel("COMPLETE_LEVEL_", level);
    Analytics::LogEvent("COMPLETE_LEVEL", "level", level);
}

void TrackingManager::FailLevel(int level) {
    Analytics::LogEvent("FAIL_LEVEL", "level", level);
}

void TrackingManager::ReviveLevel(int level) {
    Analytics::LogEvent("REVIVE_LEVEL", "level", level);
}

void TrackingManager::Replay(int level) {
    Analytics::LogEvent("REPLAY_LEVEL", "level", level);
}

void TrackingManager::SkipLevel(int level) {
    Analytics::LogEvent("SKIP_LEVEL", "level", level);
}

void TrackingManager::TrySkin(int skin) {
    Analytics::LogEvent("WATCH_AD_TRY_SKIN", "skin", skin);
}

void TrackingManager::UnlockSkin(int skin) {
    Analytics::LogEvent("UNLOCK_SKIN", "skin", skin);
}

void TrackingManager::WatchAdsUnlockSkin(int skin) {
    Analytics::LogEvent("WATCH_AD_UNLOCK_SKIN", "skin", skin);
}

void TrackingManager::WatchAdsGameLive() {
    Analytics::LogEvent("WATCH_AD_INGAME_LIVE");
}

void TrackingManager::WatchAdsGameCoin() {
    Analytics::LogEvent("WATCH_AD_INGAME_COIN");
}

void TrackingManager::WatchAdsGameMagnet() {
    Analytics::LogEvent("WATCH_AD_INGAME_MAGNET");
}

void TrackingManager::TrySkinAdsInGame(int skin) {
    Analytics::LogEvent("WATCH_AD_INGAME_TRY_SKIN", "skin", skin);
}

void TrackingManager::WatchAdsMenuLive() {
    Analytics::LogEvent("WATCH_AD_MENU_LIVE");
}

void TrackingManager::WatchAdsMenuCoin() {
    Analytics::LogEvent("WATCH_AD_MENU_COIN");
}

void TrackingManager::WatchAdsX2Reward() {
    Analytics::LogEvent("WATCH_AD_X2REWARD");
}

}  // namespace bopli
