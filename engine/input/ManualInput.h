#pragma once

#include <map>
#include <string>

#include "engine/core/Math.h"
#include "engine/input/InputBackend.h"
#include "engine/input/Key.h"

namespace bopli {

// Input set directly by a test: the keys and fingers given here are what the next frames see.
class ManualInput : public InputBackend {
public:
    void SetKey(Key key, bool held) { m_held[KeyIndex(key)] = held; }
    void ReleaseAll();
    void SetMouse(Vector2 position, bool buttonHeld);
    void SetTouch(int id, Vector2 position) { m_fingers[id] = position; }
    void RemoveTouch(int id) { m_fingers.erase(id); }
    // Typed in the next frame only ('\b' backspace, '\n' return).
    void TypeText(std::string text) { m_typed += text; }

    void Sample(InputState& state) override;

private:
    KeySet m_held;
    Vector2 m_mouse;
    bool m_mouseHeld = false;
    std::map<int, Vector2> m_fingers;
    std::map<int, Vector2> m_sampledFingers;
    std::string m_typed;
};

}  // namespace bopli
