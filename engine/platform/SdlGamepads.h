#pragma once

#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <map>

#include "engine/input/PadButton.h"

namespace bopli {

// The gamepads SDL's game controller layer knows, opened as they are plugged in and closed as
// they are pulled out. Their d-pads, left sticks (past a dead zone), south, east and start
// buttons are merged into one set of held buttons: any pad can play. Holds SDL's controller
// layer open while it lives; without it, there are simply no pads.
class SdlGamepads {
public:
    // The share of a stick's travel it must pass to count as a direction.
    static constexpr float kDeadZone = 0.5f;

    SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;
    ~SdlGamepads();

    // Takes controller events (added, removed, buttons, axes); false for any other event.
    bool Push(const SDL_Event& event);
    // What every pad holds together.
    PadButtonSet held() const;
    // Forgets what is held until it is pressed again (the window lost focus).
    void ReleaseAll();

    int count() const { return static_cast<int>(m_pads.size()); }

private:
    struct Pad {
        SDL_GameController* controller = nullptr;
        PadButtonSet buttons;  // from the buttons
        PadButtonSet stick;    // from the left stick
    };

    void Open(int deviceIndex);
    void Close(SDL_JoystickID id);

    bool m_subsystem = false;
    std::map<SDL_JoystickID, Pad> m_pads;
};

}  // namespace bopli
