#pragma once

#include "engine/core/Component.h"

namespace bopli {

class SkeletonAnimation;

namespace ui {
class Text;
}

// The revive panel of the level HUD, shown when the ball dies with no hearts left: a rewarded
// video revives the ball, otherwise a countdown fails the level and the home scene opens. The
// banner shows while the panel is shown.
class PanelRivive : public Component {
public:
    static constexpr float kHomeDelaySeconds = 0.5f;

    // The ball, dressed in the worn skin; an image on its object shows the skin's portrait.
    SkeletonAnimation* m_ball = nullptr;
    ui::Text* m_textTime = nullptr;  // "(" seconds left ")"

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Counts down from `time` seconds; at 0 (at once for 0 or less) the level fails.
    void SetTime(int time);

    void RiviveOnclick();
    void CloseOnclick();

private:
    Routine CountDown(int time);
    Routine GoHomeLater();
};

}  // namespace bopli
