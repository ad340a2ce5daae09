#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Key.h"
#include "engine/input/PadButton.h"
#include "engine/input/Touch.h"

namespace bopli {

// The devices as the game sees them this frame. Backends fill it by translating their events
// (key down/up, mouse, fingers); the key-down edges and touch phases follow from the order
// of those events, so a key pressed and released between two frames still counts as pressed.
class InputState {
public:
    // Starts a new frame: clears the edges and the typed text, drops ended touches, marks the
    // others stationary.
    void BeginSample();

    void SetKey(Key key, bool held);
    // Holds exactly these keys.
    void SetKeys(const KeySet& held);
    bool held(Key key) const { return m_held[KeyIndex(key)]; }
    bool pressed(Key key) const { return m_pressed[KeyIndex(key)]; }

    // Gamepads: the buttons of every connected pad together.
    void SetPadButton(PadButton button, bool held);
    bool held(PadButton button) const { return m_padHeld[PadIndex(button)]; }
    bool pressed(PadButton button) const { return m_padPressed[PadIndex(button)]; }

    // The mouse is one touch (kMouseTouchId) while its button is held.
    void MouseMove(Vector2 position);
    void MouseButton(bool held);

    void TouchDown(int id, Vector2 position);
    void TouchMove(int id, Vector2 position);
    void TouchUp(int id);

    // Typed text (UTF-8), with '\b' for each backspace and '\n' for each return.
    void AddText(std::string_view text) { m_text += text; }
    const std::string& text() const { return m_text; }

    const std::vector<Touch>& touches() const { return m_touches; }
    // Where the mouse or the last moved finger is.
    Vector2 pointerPosition() const { return m_pointer; }

private:
    Touch* FindTouch(int id);

    KeySet m_held;
    KeySet m_pressed;
    PadButtonSet m_padHeld;
    PadButtonSet m_padPressed;
    std::vector<Touch> m_touches;
    std::string m_text;
    Vector2 m_pointer;
    bool m_mouseHeld = false;
};

}  // namespace bopli
