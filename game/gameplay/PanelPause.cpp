/*
 * Passes each tap on the pause panel to the sound, hub and HUD helpers. Start copies the stored
 * sound settings into the switches, and the music and sound handlers write changes back.
 */
#include "game/gameplay/PanelPause.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "game/core/SoundManager.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/HudActions.h"
#include "game/services/AdsManager.h"

namespace bopli {

void PanelPause::Start() {
    // Set without notifying, because a notified change would run MusicOnclick, playing a click and
    // saving the value just read.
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
    HudActions::PlayClick();
    HudActions::ReplayLevel();
}

void PanelPause::HomeOnclick() {
    HudActions::PlayClick();
    GameController::QuitLevel();
}

void PanelPause::CloseOnclick() {
    HudActions::PlayClick();
    gameObject().SetActive(false);
}

void PanelPause::SkipLevelOnclick() {
    HudActions::PlayClick();
    HudActions::SkipLevelByVideo();
}

void PanelPause::MusicOnclick() {
    HudActions::PlayClick();
    // The switch means "on" while SoundManager takes "muted", hence the negation: isOn() true
    // becomes MuteMusic(false, true).
    if (m_music)
        SoundManager::MuteMusic(!m_music->isOn(), true);
}

void PanelPause::SoundOnclick() {
    HudActions::PlayClick();
    if (m_sound)
        SoundManager::MuteSound(!m_sound->isOn(), true);
}

void PanelPause::VibrationOnclick() {
    HudActions::PlayClick();
}

}  // namespace bopli
