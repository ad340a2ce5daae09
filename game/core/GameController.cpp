/*
 * Links the objects of a running level with its listeners: a method changes the state in MainModel
 * and raises an event with the new value, or simply passes the call on as an event. Init announces
 * the starting values and asks for the map; LevelReady needs the level's objects to exist, because
 * it counts them. CompleteLevel and FailLevel record the outcome in MainModel::levelResult, which
 * QuitLevel clears. Scene switches go through GameAssetManager::api and are left out when there is
 * no manager.
 */
#include "game/core/GameController.h"

#include "engine/core/Engine.h"
#include "game/core/GameAssetManager.h"
#include "game/core/GameConstant.h"
#include "game/core/MainController.h"
#include "game/core/MainModel.h"
#include "game/core/TrackingManager.h"

namespace bopli {

void GameController::Init() {
    MainModel::InitGameInfo();
    updateHealthEvent.Raise(MainModel::GetRemainHealth());
    loadMapEvent.Raise();
    updateTreasureKeyEvent.Raise(MainModel::levelTreasureKeys);
}

void GameController::LevelReady() {
    int stars = 0;
    // Searches the loaded scenes and not just the active one, so stars in an additional scene
    // count too.
    Engine::Current().scenes().ForEachScene([&](Scene& scene) {
        stars += static_cast<int>(scene.FindGameObjectsWithTag(GameConstant::TAG_STAR).size());
    });
    // A level without stars starts at 100 points, so the count never begins at zero.
    MainModel::remainPoint = stars > 0 ? stars : 100;
    initUIEvent.Raise(MainModel::remainPoint);
    updatePointEvent.Raise(MainModel::remainPoint);
    levelLoadedEvent.Raise();
    MainController::UpdateHeart(0);
}

void GameController::Ready() {
    readyEvent.Raise();
}

void GameController::ReadyPlay() {
    readyPlayEvent.Raise();
}

// The value is subtracted: with 10 points left, 1 leaves 9. Zero changes nothing but announces the
// points again, as ActiveBoss does.
void GameController::UpdatePoint(int value) {
    MainModel::remainPoint -= value;
    updatePointEvent.Raise(MainModel::remainPoint);
}

void GameController::UpdateCoin(int value) {
    MainModel::levelCoin += value;
}

void GameController::UpdateTarget(TargetType type) {
    // The trapped ball is noted only if a result already exists; listeners hear of the target
    // either way.
    if (type == TargetType::Ball && MainModel::levelResult)
        MainModel::levelResult->trappedBall = true;
    updateTargetEvent.Raise(type);
}

void GameController::UpdateKeyTreasure(int value) {
    MainModel::levelTreasureKeys += value;
    updateTreasureKeyEvent.Raise(MainModel::levelTreasureKeys);
}

void GameController::PickupKey(const std::string& key) {
    MainModel::AddKey(key);
    keyPickupEvent.Raise(static_cast<int>(MainModel::keys.size()));
}

void GameController::ActiveKey(const std::string& key, Vector2 position) {
    if (MainModel::HasKey(key))
        keyActiveEvent.Raise(key, position);
}

void GameController::RemoveKey(const std::string& key) {
    MainModel::RemoveKey(key);
    keyPickupEvent.Raise(static_cast<int>(MainModel::keys.size()));
}

void GameController::DoTrigger(const std::string& key, bool state) {
    triggerEvent.Raise(key, state);
}

void GameController::SavePoint(Vector2 position) {
    MainModel::savePoint = position;
}

// The value is added, so damage is negative. Once health is at zero or below, further calls are
// ignored and death is announced once: at health 1, a change of -1 raises ballHurtEvent with true,
// and the next call returns early.
void GameController::UpdateHealth(int value) {
    if (MainModel::health <= 0)
        return;
    MainModel::health += value;
    updateHealthEvent.Raise(MainModel::GetRemainHealth());
    ballHurtEvent.Raise(MainModel::health <= 0);
}

void GameController::Finish(Vector3 finishPoint) {
    finishEvent.Raise(finishPoint.xy());
    StopPlayer();
}

void GameController::StopPlayer() {
    stopPlayerEvent.Raise();
}

void GameController::ResumePlayer() {
    resumePlayerEvent.Raise();
}

void GameController::RestartLevel() {
    StopPlayer();
    if (MainModel::totalHeart > 0) {
        MainController::UpdateHeart(-1);
        Rivive();
    } else {
        // Without hearts nothing is spent and nobody is revived here; listeners get the time for
        // the offer and decide.
        reviveEvent.Raise(MainModel::S_TIME_RIVIVE);
    }
}

void GameController::Rivive() {
    if (!MainModel::savePoint) {
        Engine::Current().scenes().ReloadActiveScene();
        return;
    }
    MainModel::ResetSavePoint();
    updateHealthEvent.Raise(MainModel::GetRemainHealth());
    loadSavePointEvent.Raise(MainModel::savePoint);
    TrackingManager::ReviveLevel(MainModel::GetMapLevel() - 1);
}

void GameController::CompleteLevel() {
    if (!MainModel::levelResult)
        MainModel::levelResult = LevelResult{};
    LevelResult& result = *MainModel::levelResult;
    // A second call would add the level's coins and keys again.
    if (result.isComplete)
        return;
    const int m = MainModel::GetMapLevel();
    result.isComplete = true;
    // The first map leads straight on to the level scene: no coins or keys are added and no
    // completion is tracked.
    if (m == 1) {
        if (GameAssetManager::api)
            GameAssetManager::api->OpenSceneLevel(true);
        return;
    }
    // Taken before the total is updated, so the result holds the old total: with 100 coins owned
    // and 12 collected it keeps 100 and 12.
    result.oldCoin = MainModel::totalCoin;
    result.coin = MainModel::levelCoin;
    result.mapLevel = m;
    // Passes on the difference only: 3 keys now against 1 held before gives 2.
    MainModel::UpdateKeyTreasure(MainModel::levelTreasureKeys - MainModel::keyQuantity);
    MainModel::UpdateTotalCoin(MainModel::levelCoin * GameConstant::COIN_RATIO);
    if (GameAssetManager::api)
        GameAssetManager::api->OpenSceneMain(false);
    TrackingManager::CompleteLevel(m - 1);
}

void GameController::FailLevel() {
    const int m = MainModel::GetMapLevel();
    if (!MainModel::levelResult)
        MainModel::levelResult = LevelResult{};
    LevelResult& result = *MainModel::levelResult;
    result.isComplete = false;
    result.oldCoin = MainModel::totalCoin;
    // Coins collected in a failed level are not added to the total.
    result.coin = 0;
    result.mapLevel = m;
    TrackingManager::FailLevel(m);
}

void GameController::QuitLevel() {
    // Cleared before the switch, so the home scene finds no result of an abandoned level.
    MainModel::levelResult.reset();
    if (GameAssetManager::api)
        GameAssetManager::api->OpenSceneMain(false);
}

void GameController::UpdateTargetYCamera(float y) {
    updateTargetYCameraEvent.Raise(y);
}

void GameController::ZoomCamera(float ratio, float time) {
    zoomCameraEvent.Raise(ratio, time);
}

void GameController::ShakeCamera() {
    shakeCameraEvent.Raise();
}

void GameController::ActiveMagnet() {
    activeMagnetEvent.Raise();
}

void GameController::ActiveBoostItem(BoostItem* item) {
    activeBoostItemEvent.Raise(item);
}

void GameController::UseBoostItem(BoostItem* item) {
    useBoostItemEvent.Raise(item);
}

void GameController::ActiveBoss(const Sprite* avatar, bool activeItem) {
    activeBossEvent.Raise(avatar, activeItem);
    UpdatePoint(0);
}

void GameController::ActiveCoin(bool active) {
    activeCoinEvent.Raise(active);
}

void GameController::ShowSkipLevel(bool active) {
    showSkipLevelEvent.Raise(active);
}

}  // namespace bopli
