#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace bopli {

// Turns the HUD's three buttons and the arrow and space keys into the ball's commands, once a
// frame. A button counts as held while a pointer is over it and a touch is on the screen;
// held keys and buttons repeat their command every frame. Stopped by the level hub (death,
// finish) and during the level's opening iris.
class InputController : public Component {
public:
    static inline Event<> leftAction;
    static inline Event<> rightAction;
    static inline Event<> jumpAction;
    static inline Event<> releaseMove;

    GameObject* m_buttonLeft = nullptr;
    GameObject* m_buttonRight = nullptr;
    GameObject* m_buttonJump = nullptr;
    bool m_stop = false;
    bool m_leftEnter = false;
    bool m_rightEnter = false;
    bool m_jumpEnter = false;

    // Bound to the buttons' pointer events by the HUD.
    void OnLeftPointerEnter() { m_leftEnter = true; }
    void OnRightPointerEnter() { m_rightEnter = true; }
    void OnJumpPointerEnter() { m_jumpEnter = true; }
    void OnLeftPointerExit() { m_leftEnter = false; }
    void OnRightPointerExit() { m_rightEnter = false; }
    void OnJumpPointerExit() { m_jumpEnter = false; }

    void Stop() { m_stop = true; }
    void Resume() { m_stop = false; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void Fields(FieldVisitor& v) override;
};

}  // namespace bopli
