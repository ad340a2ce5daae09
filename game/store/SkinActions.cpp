/*
 * Carries out the button presses of the skin cards: a click sound, then a call to the hub or a
 * rewarded video request. Nothing is returned to the card; it learns of a change through the skin
 * events it listens to.
 */
#include "game/store/SkinActions.h"

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "game/core/GameConstant.h"
#include "game/core/GameUtils.h"
#include "game/core/MainController.h"
#include "game/core/MainModel.h"
#include "game/core/SoundManager.h"
#include "game/core/TrackingManager.h"
#include "game/services/AdsManager.h"

namespace bopli::SkinActions {

namespace {
void PlayClick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false, false);
}
}  // namespace

void Buy(int price, int skin) {
    PlayClick();
    MainController::BuyCoinSkin(price, skin);
}

void Select(int skin) {
    PlayClick();
    MainController::SelectSkin(skin);
    // The hub leaves the worn skin to the next save; a choice made here is kept at once.
    MainModel::SaveAllInfo();
}

// The skin number travels with the advert request, so the reward can be matched to the skin
// without any state kept here.
void Try(int skin) {
    PlayClick();
    AdsManager::ShowVideoReward(GameConstant::ADS_TRY_SKIN, skin, nullptr);
}

void GetFree(int skin) {
    PlayClick();
    AdsManager::ShowVideoReward(GameConstant::ADS_GET_SKIN, skin, nullptr);
    TrackingManager::WatchAdsUnlockSkin(skin);
}

// This reward concerns no skin, so the request carries an empty value.
void WatchAdsForCoins() {
    PlayClick();
    AdsManager::ShowVideoReward(GameConstant::ADS_COINS_500, {}, nullptr);
}

std::string Coins(int coin) {
    return GameUtils::CoinToString(coin, Engine::Current().System<Platform>().deviceLanguage());
}

std::string UnlockText(int level) {
    return "UNLOCK AT LEVEL " + std::to_string(level);
}

}  // namespace bopli::SkinActions
