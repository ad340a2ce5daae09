/*
 * Joins the requests of the menus to MainModel and to the listeners that redraw. Operations that
 * alter the stock go through MainModel, whose update functions also save, and raise their event
 * afterwards, so a listener that reads MainModel finds the new value. Other operations only relay
 * a request as an event, and UpdateUI sends the present state again for a screen that has just
 * opened.
 */
#include "game/core/MainController.h"

#include "engine/core/Engine.h"
#include "game/core/GameAssetManager.h"
#include "game/core/GameConstant.h"
#include "game/core/MainModel.h"
#include "game/core/TrackingManager.h"

namespace bopli {

void MainController::LoadConfig(const std::string& storeConfig) {
    MainModel::LoadConfig(storeConfig);
}

bool MainController::ConfigLoaded() {
    if (MainModel::configLoaded)
        return true;
    // Only asks for the scene change; the caller still gets control back and must stop on false.
    Engine::Current().scenes().LoadScene(kLoadingScene);
    return false;
}

void MainController::UpdateUI() {
    // Skins are numbered from 1, so 0 as the old skin says that no real skin is being replaced.
    changeSkinEvent.Raise(0, MainModel::currentSkin);
    updateLevelResultEvent.Raise(MainModel::levelResult);
    updateHeartEvent.Raise(MainModel::totalHeart);
    updateSpinEvent.Raise();
    updateKeyTreasureEvent.Raise();
}

void MainController::OpenPopup(PopupType type) {
    openPopupEvent.Raise(
        type, type == PopupType::Store ? PopupPayload(MainModel::storeConfig) : PopupPayload());
}

void MainController::ClosePopup(PopupType type) {
    closePopupEvent.Raise(type);
}

void MainController::ShowMainUI() {
    showMainUIEvent.Raise();
}

void MainController::UpdateCoin(int coin) {
    MainModel::UpdateTotalCoin(coin);
    updateCoinEvent.Raise(MainModel::totalCoin);
}

void MainController::UpdateHeart(int heart) {
    MainModel::UpdateHeart(heart);
    updateHeartEvent.Raise(MainModel::totalHeart);
}

void MainController::BuyCoinSkin(int coin, int skin) {
    // A price equal to the total is accepted: 500 coins buy a skin for 500 and leave 0. A refusal
    // raises no event.
    if (MainModel::totalCoin < coin)
        return;
    // The skin is added before the price is taken, so listeners of updateCoinEvent already find it
    // with MainModel::HasSkin.
    MainModel::BuySkin(skin);
    UpdateCoin(-coin);
    updateStoreSkinEvent.Raise(skin);
    TrackingManager::UnlockSkin(skin);
}

void MainController::SelectSkin(int skin) {
    // Read before the assignment below, because changeSkinEvent needs both the old and the new
    // skin.
    int old = MainModel::currentSkin;
    MainModel::currentSkin = skin;
    MainModel::SaveAllInfo();  // a selection survives a quit before the next save
    changeSkinEvent.Raise(old, skin);
    updateStoreSkinEvent.Raise(skin);
}

void MainController::TrySkin(int skin) {
    SelectSkin(skin);
    TrackingManager::TrySkin(skin);
}

void MainController::TrySkinUI(int skin) {
    trySkinUIEvent.Raise(skin);
}

void MainController::ClaimX2DailyReward() {
    claimX2DailyRewardEvent.Raise();
}

void MainController::CheckAndShowDailyReward() {
    showDailyRewardEvent.Raise();
}

void MainController::SkipLevel() {
    // GetMapLevel is one above the stored level, so storing it counts the current level as done:
    // with 4 stored it gives 5, 5 is saved, and the map level becomes 6.
    MainModel::SaveMapLevel(MainModel::GetMapLevel());
    if (GameAssetManager::api)
        GameAssetManager::api->OpenSceneLevel(false);
}

void MainController::X2LevelReward() {
    // Without a level result the bonus is 0 coins, yet the events are still raised.
    int coin = MainModel::levelResult ? MainModel::levelResult->coin : 0;
    BonusCoin(coin * GameConstant::COIN_RATIO);
    resetUiEvent.Raise();
}

void MainController::ShowNoVideoReward() {
    noVideoRewardEvent.Raise();
}

void MainController::BonusHeart(int heart) {
    MainModel::UpdateHeart(heart);
    bonusHeartEvent.Raise(heart);
}

void MainController::BonusCoin(int coin) {
    MainModel::UpdateTotalCoin(coin);
    // Carries the amount added, whereas updateCoinEvent carries the new total.
    bonusCoinEvent.Raise(coin);
}

void MainController::ActiveLoading(bool active) {
    activeLoadingEvent.Raise(active);
}

void MainController::UpdateSpin(int quantity) {
    MainModel::spinQuatity += quantity;
    updateSpinEvent.Raise();
}

void MainController::DoLuckySpin() {
    doLuckySpinEvent.Raise();
}

void MainController::UpdateKeyTreasure(int key) {
    MainModel::UpdateKeyTreasure(key);
    updateKeyTreasureEvent.Raise();
}

}  // namespace bopli
