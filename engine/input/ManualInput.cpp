/*
 * Turns the keys, mouse and fingers a test has set into input-state calls each frame, finding
 * finger downs, moves and lifts by comparing the current fingers with the last sampled ones.
 */
#include "engine/input/ManualInput.h"

#include "engine/input/InputState.h"

namespace bopli {

void ManualInput::ReleaseAll() {
    m_held.reset();
    m_mouseHeld = false;
    m_fingers.clear();
}

void ManualInput::SetMouse(Vector2 position, bool buttonHeld) {
    m_mouse = position;
    m_mouseHeld = buttonHeld;
}

void ManualInput::Sample(InputState& state) {
    state.SetKeys(m_held);
    state.MouseMove(m_mouse);
    state.MouseButton(m_mouseHeld);
    for (const auto& [id, position] : m_sampledFingers) {
        if (!m_fingers.contains(id))
            state.TouchUp(id);
    }
    for (const auto& [id, position] : m_fingers) {
        if (m_sampledFingers.contains(id))
            state.TouchMove(id, position);
        else
            state.TouchDown(id, position);
    }
    // Copied only after both loops, which need the previous sample's fingers to tell a new touch
    // from a moved one.
    m_sampledFingers = m_fingers;
    state.AddText(m_typed);
    m_typed.clear();
}

}  // namespace bopli
