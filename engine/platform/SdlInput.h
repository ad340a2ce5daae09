#pragma once

#include <SDL_events.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputBackend.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"
#include "engine/platform/SdlGamepads.h"

namespace bopli {

// Input from SDL events. The window hands over the events it polls; the next Sample applies
// them, in order, to the input state. Positions are output pixels: mouse events (in window
// points) are scaled to the renderer's output, fingers (normalized) are spread over it. The
// mouse is one touch while its left button is held; events SDL synthesizes between mouse and
// touch are ignored, so a finger is never counted twice. Fingers get the smallest free id.
// Text input becomes typed text, with backspace (repeating) as '\b' and return as '\n'.
// Gamepads are opened as SDL reports them; their buttons are sampled with the rest.
class SdlInput : public InputBackend {
public:
    // The window's size in points and its renderer's output in pixels.
    void SetViewSize(Vector2 windowPoints, Vector2 outputPixels);
    // Takes key, text, mouse, finger and controller events; false for any other event.
    bool Push(const SDL_Event& event);
    // Lets go of every key, the mouse and every finger (the window lost focus).
    void ReleaseAll();

    void Sample(InputState& state) override;

    static std::optional<Key> KeyFor(SDL_Keycode code);

    const SdlGamepads& gamepads() const { return m_gamepads; }

private:
    enum class Kind { Key, MouseMove, MouseButton, TouchDown, TouchMove, TouchUp };
    struct Action {
        Kind kind = Kind::Key;
        Key key = Key::Count;
        bool held = false;
        int id = 0;
        Vector2 position{};
    };

    void SetKey(Key key, bool held);
    Vector2 FingerPosition(float x, float y) const;
    // The smallest id no finger on the screen has.
    int FreeTouchId() const;

    std::vector<Action> m_actions;
    std::string m_typed;
    Vector2 m_pointScale{1, 1};
    Vector2 m_output{1280, 720};
    KeySet m_held;
    bool m_mouseHeld = false;
    std::map<SDL_FingerID, int> m_fingers;  // SDL finger -> touch id
    SdlGamepads m_gamepads;
};

}  // namespace bopli
