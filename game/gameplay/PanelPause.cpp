/*
 * Answers the pause panel's buttons: every handler plays the click, and those with an action then
 * pass it to GameController, HudActions or SoundManager, or hide the panel. Start brings the
 * switches in line with the current sound settings, and their change handlers carry the new state
 * back.
 */
#include "game/gameplay/PanelPause.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "game/core/GameController.h"
#include "game/core/SoundManager.h"
#include "game/gameplay/HudActions.h"
#include "game/services/AdsManager.h"

namespace bopli {

void PanelPause::Start() {
    // Set without notifying, as a notification would run MusicOnclick and play a click while the
    // panel is only being set up.
    if (m_music)
        m_music->SetIsOnWithoutNotify(SoundManager::IsMusicOn());
    if (m_sound)
        m_sound->SetIsOnWithoutNotify(SoundManager::IsSoundOn());
}

void PanelPause::OnEnable() {
    AdsManager::ShowBanner();
}

void PanelPause::OnDisable() {
    AdsManager::HideBanner();
}

void PanelPause::RestartOnclick() {
    SoundManager::PlayClick();
    HudActions::ReplayLevel();
}

void PanelPause::HomeOnclick() {
    SoundManager::PlayClick();
    GameController::QuitLevel();
}

void PanelPause::CloseOnclick() {
    SoundManager::PlayClick();
    gameObject().SetActive(false);
}

void PanelPause::SkipLevelOnclick() {
    SoundManager::PlayClick();
    HudActions::SkipLevelByVideo();
}

void PanelPause::MusicOnclick() {
    SoundManager::PlayClick();
    // The switch says "on" while SoundManager takes "muted", hence the negation.
    if (m_music)
        SoundManager::MuteMusic(!m_music->isOn(), true);
}

void PanelPause::SoundOnclick() {
    SoundManager::PlayClick();
    if (m_sound)
        SoundManager::MuteSound(!m_sound->isOn(), true);
}

void PanelPause::VibrationOnclick() {
    SoundManager::PlayClick();
}

}  // namespace bopli
