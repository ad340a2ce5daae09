#pragma once

#include <map>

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

    void Sample(InputState& state) override;

private:
    KeySet m_held;
    Vector2 m_mouse;
    bool m_mouseHeld = false;
    std::map<int, Vector2> m_fingers;
    std::map<int, Vector2> m_sampledFingers;
};

}  // namespace bopli
