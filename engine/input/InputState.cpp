/*
 * Holds keys, pad buttons, touches and the pointer between frames. BeginSample drops what lasts
 * one frame; the setters then record changes against the held state. The mouse button acts as a
 * finger with its own id and shares the touch code.
 */
#include "engine/input/InputState.h"

#include <algorithm>

namespace bopli {

void InputState::BeginSample() {
    m_pressed.reset();
    m_padPressed.reset();
    m_text.clear();
    // Ended touches stay readable for one frame. They must go before the loop below, which would
    // otherwise make them stationary again.
    std::erase_if(m_touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : m_touches)
        t.phase = TouchPhase::Stationary;
}

void InputState::SetKey(Key key, bool held) {
    const std::size_t i = KeyIndex(key);
    // Only a change from up to down marks a press; releasing within the same frame leaves the mark
    // set.
    if (held && !m_held[i])
        m_pressed[i] = true;
    m_held[i] = held;
}

void InputState::SetPadButton(PadButton button, bool held) {
    const std::size_t i = PadIndex(button);
    if (held && !m_padHeld[i])
        m_padPressed[i] = true;
    m_padHeld[i] = held;
}

void InputState::SetKeys(const KeySet& held) {
    // Needs the old m_held, so it comes first: with A held, the set {A, B} marks only B.
    m_pressed |= held & ~m_held;
    m_held = held;
}

void InputState::MouseMove(Vector2 position) {
    m_pointer = position;
    if (m_mouseHeld)
        TouchMove(kMouseTouchId, position);
}

void InputState::MouseButton(bool held) {
    if (held == m_mouseHeld)
        return;
    m_mouseHeld = held;
    if (held)
        TouchDown(kMouseTouchId, m_pointer);
    else
        TouchUp(kMouseTouchId);
}

void InputState::TouchDown(int id, Vector2 position) {
    m_pointer = position;
    if (Touch* t = FindTouch(id)) {
        t->position = position;  // a repeated down: the finger is still on the screen
        return;
    }
    m_touches.push_back({id, position, TouchPhase::Began});
}

void InputState::TouchMove(int id, Vector2 position) {
    m_pointer = position;
    Touch* t = FindTouch(id);
    if (!t || t->position == position)
        return;
    t->position = position;
    // A touch that began this frame keeps Began even if it moves.
    if (t->phase == TouchPhase::Stationary)
        t->phase = TouchPhase::Moved;
}

void InputState::TouchUp(int id) {
    if (Touch* t = FindTouch(id))
        t->phase = TouchPhase::Ended;
}

Touch* InputState::FindTouch(int id) {
    auto it = std::find_if(m_touches.begin(), m_touches.end(), [id](const Touch& t) {
        // Skipping ended touches lets an id that returns within the frame start a new touch.
        return t.id == id && t.phase != TouchPhase::Ended;
    });
    return it == m_touches.end() ? nullptr : &*it;
}

}  // namespace bopli
