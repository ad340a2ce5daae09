/*
 * Turns game milestones into named analytics events, with the level or skin number as a parameter
 * where there is one. Level starts and completions can also send a second event with the number in
 * its name, and completions of early levels go to SocialEventsManager as well. The methods keep no
 * state of their own, so each call reports once more, repeats included.
 */
#include "game/core/TrackingManager.h"

#include <fmt/format.h>

#include <string>

#include "game/core/AdImpression.h"
#include "game/core/Analytics.h"
#include "game/core/MainModel.h"
#include "game/core/SocialEventsManager.h"

namespace bopli {

namespace {

// Completions of the levels up to this one also go to the social network.
constexpr int kSocialLevels = 10;

// The advert mediation platform, as "ad_platform" of the impressions.
constexpr const char* kAdPlatform = "bopli-ads";
// Puts the number into the event name, as in "LEVEL_START_7", but only below
// MainModel::trackingAtLevel; the limit itself is excluded. This bounds how many different event
// names can arise, while the plain event with its parameter is sent for every level.
void LogPerLevel(const char* prefix, int level) {
    if (level < MainModel::trackingAtLevel)
        Analytics::LogEvent(prefix + std::to_string(level));
}
}  // namespace

void TrackingManager::StartLevel(int level) {
    LogPerLevel("LEVEL_START_", level);
    Analytics::LogEvent("LEVEL_START", "level", level);
}

// Up to three reports leave here, the numbered one first. The social limit is inclusive: level 10
// is still passed on, level 11 is not.
void TrackingManager::CompleteLevel(int level) {
    LogPerLevel("COMPLETE_LEVEL_", level);
    if (level <= kSocialLevels)
        SocialEventsManager::TrackingCompleteLevel(level);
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

// Separate from TrySkinAdsInGame, which reports the same parameter under an in-level event name.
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

// Reported as a watched advert, under the WATCH_AD_ prefix that the other rewarded events share.
void TrackingManager::KeyTreasure() {
    Analytics::LogEvent("WATCH_AD_TREASURE_KEY");
}

void TrackingManager::TreasureOpen() {
    Analytics::LogEvent("TREASURE_OPEN");
}

void TrackingManager::SpecialShopOpen() {
    Analytics::LogEvent("SPECIAL_SHOP_OPEN");
}

void TrackingManager::SpecialShopBuyLive() {
    Analytics::LogEvent("SPECIAL_SHOP_BUY_LIVE");
}

void TrackingManager::SpecialShopBuySkin() {
    Analytics::LogEvent("SPECIAL_SHOP_BUY_SKIN");
}

void TrackingManager::SpecialShopBuyCoin() {
    Analytics::LogEvent("SPECIAL_SHOP_BUY_COIN");
}

void TrackingManager::AdsImpression(const AdImpression* impression) {
    if (!impression)
        return;
    // The parameters are sent as text, so the revenue is formatted first. An impression without
    // revenue is still reported, with "0", which keeps the "value" parameter present in every
    // event.
    const std::string value =
        impression->revenue ? fmt::format("{}", *impression->revenue) : std::string("0");
    // The currency is fixed, so the revenue in the record has to be in US dollars already.
    Analytics::LogEvent(AnalyticsEvent{"ad_impression",
                                       {{"ad_platform", kAdPlatform},
                                        {"ad_source", impression->adNetwork},
                                        {"ad_unit_name", impression->adUnit},
                                        {"ad_format", impression->instanceName},
                                        {"currency", "USD"},
                                        {"value", value}}});
}

}  // namespace bopli
