#include "game/gameplay/GamePlayScene.h"

#include "game/gameplay/GameController.h"
#include "game/home/MainController.h"

namespace bopli {

void GamePlayScene::Awake() {
    GameController::levelLoadedEvent.Add(this, &GamePlayScene::OnReady);
}

void GamePlayScene::Start() {
    if (!MainController::ConfigLoaded())
        return;
    GameController::Init();
}

void GamePlayScene::OnDestroy() {
    GameController::levelLoadedEvent.Remove(this, &GamePlayScene::OnReady);
}

void GamePlayScene::OnReady() {
    StartRoutine(Opening());
}

Routine GamePlayScene::Opening() {
    co_await WaitForSeconds{kOpeningSeconds};
    GameController::Ready();
}

}  // namespace bopli
