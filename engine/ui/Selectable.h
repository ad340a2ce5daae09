#pragma once

#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandler.h"

namespace bopli::ui {

class Graphic;

// A control the pointer works: it follows the pointers over it, tints its target graphic by
// state and raises the pointer events while interactable. A pointer is over it while a touch
// or the held mouse is inside it, so a control a finger rests on stays held until the finger
// leaves or lifts. Enter and exit frame the time any pointer is over it; down and up come for
// each pointer pressed on it. Disabled or made non-interactable, it lets go of its pointers:
// up for each pressed one, then exit (silently when it is being destroyed).
class Selectable : public Component, public PointerHandler {
public:
    Graphic* targetGraphic = nullptr;  // tinted; when null, the object's own graphic
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};  // while a pointer is over it
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // Whether keys and gamepads may move the focus to it (FocusNavigator).
    bool navigable = true;

    bool interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    bool isPointerOver() const { return !m_over.empty(); }
    // A pointer that went down on it is still held.
    bool isPressed() const { return !m_pressed.empty(); }

    Event<> onPointerEnter;
    Event<> onPointerExit;
    Event<> onPointerDown;
    Event<> onPointerUp;

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    // Does what a click does, when interactable: a key or a gamepad pressed it.
    void Submit() {
        if (m_interactable)
            OnClick();
    }

    // The UI system selects the control a pointer goes down on, and deselects it when a
    // pointer goes down elsewhere.
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // A pointer pressed on the control was released over it, while interactable.
    virtual void OnClick() {}

private:
    void LetGo(bool notify);
    void ApplyTint();

    std::vector<int> m_over;
    std::vector<int> m_pressed;
    std::optional<int> m_released;  // the pointer just released from a press: a click may follow
    bool m_interactable = true;
};

}  // namespace bopli::ui
