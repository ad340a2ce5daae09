#include "game/gameplay/InputController.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "game/core/GameController.h"

namespace bopli {

void InputController::Awake() {
    Listen(GameController::stopPlayerEvent, this, &InputController::Stop);
    Listen(GameController::resumePlayerEvent, this, &InputController::Resume);
    // The ball waits for the opening iris: from the level's build until play begins.
    Listen(GameController::levelLoadedEvent, this, &InputController::Stop);
    Listen(GameController::readyEvent, this, &InputController::Resume);
}

void InputController::Start() {
    m_stop = false;
    m_leftEnter = false;
    m_rightEnter = false;
    m_jumpEnter = false;
}

void InputController::Fields(FieldVisitor& v) {
    v.Field("m_buttonLeft", m_buttonLeft);
    v.Field("m_buttonRight", m_buttonRight);
    v.Field("m_buttonJump", m_buttonJump);
}

// While m_stop is set nothing is raised, not even releaseMove, so listeners get no release from
// here when play halts.
void InputController::Update() {
    if (m_stop)
        return;
    const Input& input = Engine::Current().System<Input>();
    const bool touching = input.touchCount() > 0;
    // A gamepad's d-pad or stick holds the arrows, its south button the jump.
    const bool leftKey = input.GetKey(Key::Left) || input.GetButton(PadButton::Left);
    const bool rightKey = input.GetKey(Key::Right) || input.GetButton(PadButton::Right);
    // Left and right are tested independently: holding both raises both events in the same frame,
    // left first.
    if ((touching && m_leftEnter) || leftKey)
        leftAction.Raise();
    if ((touching && m_rightEnter) || rightKey)
        rightAction.Raise();
    if ((touching && m_jumpEnter) || input.GetKey(Key::Space) || input.GetKey(Key::Up) ||
        input.GetButton(PadButton::South)) {
        // A jump raises releaseMove right after jumpAction, even while a direction is held. With
        // no direction held, the check below raises it once more in the same frame.
        jumpAction.Raise();
        releaseMove.Raise();
    }
    // The button flags count here without a touch.
    if (!m_rightEnter && !m_leftEnter && !leftKey && !rightKey)
        releaseMove.Raise();
}

}  // namespace bopli
