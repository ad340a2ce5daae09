#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectRef.h"

namespace bopli::ui {

class Selectable;

// Lets keys and gamepads work the controls of a panel: the arrows, the d-pad or the stick move
// the focus to the nearest control that way, Return or the south button presses it (and Space
// too, when spacePresses), Escape or the east button calls onBack. A ring marks the focused
// control (its target graphic, when it has one). Put it on the panel's root; it works while the
// panel is shown and starts on the control nearest the top left. Controls that are not navigable
// are passed over.
//
// Navigators are modal: of those shown, only the one shown last works and shows its ring, so
// a popup over a screen takes the keys until it is hidden. A navigator that gets the keys back
// leaves the press of that frame alone (it closed the one above).
class FocusNavigator : public Component {
public:
    static constexpr float kRingWidth = 5;
    static constexpr float kRingMargin = 6;  // canvas units around the control

    std::function<void()> onBack;
    bool spacePresses = false;

    Selectable* focused() const;
    void Focus(Selectable* selectable);
    // Shown, and not under a navigator shown after it.
    bool onTop() const;

    // Whether a navigator was working at any time this frame: a back or pause key it took is
    // not the game's too.
    static bool ActiveThisFrame();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // The shown, interactable, navigable controls under the panel, but for those under another
    // navigator.
    std::vector<Selectable*> Controls() const;
    void FocusFirst();
    void Move(Vector2 direction);

    // The ring, made again when it went with the control it was on.
    GameObject& Ring();
    void ShowRing();

    ObjectRef m_focused;
    ObjectRef m_ring;
    long m_shownFrame = -1;  // shown, or given the keys back, in this frame
    static inline long s_activeFrame = -1;
    static inline std::vector<FocusNavigator*> s_shown;  // in the order shown
};

}  // namespace bopli::ui
