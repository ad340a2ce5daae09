/*
 * Lets the player revive by video, or fails the level and goes home. SetTime starts the countdown,
 * and both buttons stop it first, so it cannot fail the level during the video or a second time
 * after closing.
 */
#include "game/gameplay/PanelRivive.h"

#include <fmt/format.h>

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameAssetManager.h"
#include "game/core/GameConstant.h"
#include "game/core/GameController.h"
#include "game/core/GameExtension.h"
#include "game/core/MainModel.h"
#include "game/core/SoundManager.h"
#include "game/services/AdsManager.h"

namespace bopli {

namespace {

void OpenHome() {
    if (GameAssetManager::api)
        GameAssetManager::api->OpenSceneMain(false);
}

}  // namespace

void PanelRivive::Start() {
    if (!m_ball)
        return;
    GameExtension::SetSkin(*m_ball, std::to_string(MainModel::currentSkin));
    // The ball is drawn as the skin's portrait.
    if (auto* portrait = m_ball->gameObject().GetComponent<ui::Image>();
        portrait && GameAssetManager::api)
        GameAssetManager::api->GetAvatar(MainModel::currentSkin, *portrait, false);
}

void PanelRivive::OnEnable() {
    AdsManager::ShowBanner();
}

void PanelRivive::OnDisable() {
    AdsManager::HideBanner();
}

void PanelRivive::SetTime(int time) {
    StartRoutine(CountDown(time));
}

// For 3 the label reads (3), (2), (1), a second each, and the level fails after the third second;
// "(0)" is not shown.
Routine PanelRivive::CountDown(int time) {
    for (; time > 0; --time) {
        if (m_textTime)
            m_textTime->text = fmt::format("({})", time);
        co_await WaitForSeconds{1};
    }
    GameController::FailLevel();
    OpenHome();
}

void PanelRivive::RiviveOnclick() {
    SoundManager::PlayClick();
    StopAllRoutines();
    // The reward revives the ball (GameController::Rivive); the follow-up hides the panel.
    AdsManager::ShowVideoReward(GameConstant::ADS_RIVIVE, {}, [panel = ObjectRef(&gameObject())] {
        // The panel may have been destroyed by the time the video ends, so the reference is
        // checked first.
        if (GameObject* object = panel.get())
            object->SetActive(false);
    });
}

void PanelRivive::CloseOnclick() {
    SoundManager::PlayClick();
    // Must come before GoHomeLater is started, or it would stop that routine too.
    StopAllRoutines();
    // Zero scale takes the panel out of sight while its object stays active for the GoHomeLater
    // routine started below.
    transform().SetLocalScale(Vector3{});
    GameController::FailLevel();
    StartRoutine(GoHomeLater());
}

Routine PanelRivive::GoHomeLater() {
    co_await WaitForSeconds{kHomeDelaySeconds};
    OpenHome();
}

}  // namespace bopli
