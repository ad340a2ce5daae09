#pragma once

#include "engine/core/Component.h"

namespace bopli {

namespace ui {
class Toggle;
}

// The pause panel of the level HUD: restart, home, skip level and the music and sound
// switches. Play goes on behind it. The banner shows while the panel is shown.
class PanelPause : public Component {
public:
    ui::Toggle* m_music = nullptr;
    ui::Toggle* m_sound = nullptr;
    ui::Toggle* m_vibration = nullptr;  // a switch with no setting behind it

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void RestartOnclick();
    void HomeOnclick();
    void CloseOnclick();
    void SkipLevelOnclick();
    // Bound to the switches' changes: the new state is saved.
    void MusicOnclick();
    void SoundOnclick();
    void VibrationOnclick();
};

}  // namespace bopli
