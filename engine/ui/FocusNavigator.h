#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectRef.h"

namespace bopli::ui {

class Selectable;

// Lets keys and gamepads work the controls of a panel: the arrows, the d-pad or the stick move
// the focus to the nearest control that way, Return or the south button presses it, Escape or
// the east button calls onBack. A ring marks the focused control. Put it on the panel's root;
// it works while the panel is shown and starts on the control nearest the top left.
class FocusNavigator : public Component {
public:
    static constexpr float kRingWidth = 5;
    static constexpr float kRingMargin = 6;  // canvas units around the control

    std::function<void()> onBack;

    Selectable* focused() const;
    void Focus(Selectable* selectable);

    // Whether a navigator was working at any time this frame: a back or pause key it took is
    // not the game's too.
    static bool ActiveThisFrame();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // The shown, interactable controls under the panel.
    std::vector<Selectable*> Controls() const;
    void FocusFirst();
    void Move(Vector2 direction);

    ObjectRef m_focused;
    ObjectRef m_ring;
    long m_shownFrame = -1;
    static inline long s_activeFrame = -1;
};

}  // namespace bopli::ui
