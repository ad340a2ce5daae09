/*
 * Queues SDL input events and replays them into an InputState once per Sample. Push turns keys,
 * mouse and fingers into actions with pixel positions, collects typed text separately and passes
 * events it does not know to the gamepads. m_held, m_mouseHeld and m_fingers remember what has
 * been reported as down, which lets Push drop repeats and ReleaseAll queue the matching releases.
 * SetViewSize must be kept current, because positions are converted when an event is pushed, not
 * when it is sampled.
 */
#include "engine/platform/SdlInput.h"

#include <SDL_touch.h>

#include <algorithm>

#include "engine/input/InputState.h"

namespace bopli {

// Keycodes follow the keyboard layout, so Key::W is the key that types w, wherever it sits. Return
// and keypad Enter share one Key.
std::optional<Key> SdlInput::KeyFor(SDL_Keycode code) {
    switch (code) {
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_F11:
            return Key::F11;
        case SDLK_a:
            return Key::A;
        case SDLK_d:
            return Key::D;
        case SDLK_w:
            return Key::W;
        case SDLK_s:
            return Key::S;
        case SDLK_p:
            return Key::P;
        case SDLK_r:
            return Key::R;
        default:
            return std::nullopt;
    }
}

void SdlInput::SetViewSize(Vector2 windowPoints, Vector2 outputPixels) {
    m_output = outputPixels;
    // Output pixels per window point: 1280 points over 2560 pixels gives 2, so a mouse at x 100
    // lands on pixel 200. A zero window size, which would divide by zero, falls back to 1.
    m_pointScale = {windowPoints.x > 0 ? outputPixels.x / windowPoints.x : 1,
                    windowPoints.y > 0 ? outputPixels.y / windowPoints.y : 1};
}

Vector2 SdlInput::FingerPosition(float x, float y) const {
    // SDL reports fingers from 0 to 1 across the window, so x 0.5 on an output 1280 wide is 640.
    return {x * m_output.x, y * m_output.y};
}

int SdlInput::FreeTouchId() const {
    // Ends at the latest one past the number of fingers down. With ids 0 and 2 taken it returns 1.
    for (int id = 0;; ++id) {
        const bool used = std::any_of(m_fingers.begin(), m_fingers.end(),
                                      [id](const auto& finger) { return finger.second == id; });
        if (!used)
            return id;
    }
}

void SdlInput::SetKey(Key key, bool held) {
    // Queues changes only: a second down, or an up for a key not reported as down, adds no action.
    if (m_held[KeyIndex(key)] == held)
        return;
    m_held[KeyIndex(key)] = held;
    m_actions.push_back({Kind::Key, key, held});
}

bool SdlInput::Push(const SDL_Event& event) {
    switch (event.type) {
        case SDL_TEXTINPUT:
            m_typed += event.text.text;
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.type == SDL_KEYDOWN) {
                const SDL_Keycode code = event.key.keysym.sym;
                // SDL sends no text event for these two keys, so their characters are added by
                // hand. Backspace skips the repeat test so that holding it keeps deleting; return
                // adds one line per press.
                if (code == SDLK_BACKSPACE)
                    m_typed += '\b';
                else if ((code == SDLK_RETURN || code == SDLK_KP_ENTER) && event.key.repeat == 0)
                    m_typed += '\n';
            }
            if (event.key.repeat == 0) {
                if (std::optional<Key> key = KeyFor(event.key.keysym.sym))
                    SetKey(*key, event.type == SDL_KEYDOWN);
            }
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                m_actions.push_back(
                    {Kind::MouseMove,
                     Key::Count,
                     false,
                     0,
                     {event.motion.x * m_pointScale.x, event.motion.y * m_pointScale.y}});
            }
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                const bool held = event.type == SDL_MOUSEBUTTONDOWN;
                const Vector2 at{event.button.x * m_pointScale.x, event.button.y * m_pointScale.y};
                // The move goes first so that the press or release happens where the click was,
                // even if no motion event led there.
                m_actions.push_back({Kind::MouseMove, Key::Count, false, 0, at});
                if (held != m_mouseHeld)
                    m_actions.push_back({Kind::MouseButton, Key::Count, held});
                m_mouseHeld = held;
            }
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const SDL_TouchFingerEvent& f = event.tfinger;
            if (f.touchId == SDL_MOUSE_TOUCHID)
                return true;
            const Vector2 at = FingerPosition(f.x, f.y);
            auto it = m_fingers.find(f.fingerId);
            if (event.type == SDL_FINGERDOWN) {
                // A down for a finger already tracked keeps its id instead of taking a second one.
                if (it == m_fingers.end())
                    it = m_fingers.emplace(f.fingerId, FreeTouchId()).first;
                m_actions.push_back({Kind::TouchDown, Key::Count, true, it->second, at});
            } else if (it != m_fingers.end()) {
                const Kind kind = event.type == SDL_FINGERUP ? Kind::TouchUp : Kind::TouchMove;
                m_actions.push_back({kind, Key::Count, false, it->second, at});
                // The action already holds a copy of the id, so erasing the entry frees that id
                // for the next finger.
                if (kind == Kind::TouchUp)
                    m_fingers.erase(it);
            }
            return true;
        }
        default:
            return m_gamepads.Push(event);
    }
}

// Key, mouse and finger releases join the end of the queue, so presses still waiting there reach
// the state first. The gamepads are cleared at once, since they have no queue.
void SdlInput::ReleaseAll() {
    m_gamepads.ReleaseAll();
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        if (m_held[i])
            SetKey(static_cast<Key>(i), false);
    }
    if (m_mouseHeld) {
        m_actions.push_back({Kind::MouseButton, Key::Count, false});
        m_mouseHeld = false;
    }
    // These actions carry no position; Sample passes only the id to TouchUp.
    for (const auto& [finger, id] : m_fingers)
        m_actions.push_back({Kind::TouchUp, Key::Count, false, id});
    m_fingers.clear();
}

void SdlInput::Sample(InputState& state) {
    // Replaying each action, rather than only the final state, lets a key pressed and released
    // between two samples still show up as both.
    for (const Action& a : m_actions) {
        switch (a.kind) {
            case Kind::Key:
                state.SetKey(a.key, a.held);
                break;
            case Kind::MouseMove:
                state.MouseMove(a.position);
                break;
            case Kind::MouseButton:
                state.MouseButton(a.held);
                break;
            case Kind::TouchDown:
                state.TouchDown(a.id, a.position);
                break;
            case Kind::TouchMove:
                state.TouchMove(a.id, a.position);
                break;
            case Kind::TouchUp:
                state.TouchUp(a.id);
                break;
        }
    }
    m_actions.clear();
    const PadButtonSet pad = m_gamepads.held();
    // Pad buttons are written as they stand now, the released ones included, so no separate
    // release is needed.
    for (std::size_t i = 0; i < kPadButtonCount; ++i)
        state.SetPadButton(static_cast<PadButton>(i), pad[i]);
    state.AddText(m_typed);
    m_typed.clear();
}

}  // namespace bopli
