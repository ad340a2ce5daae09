/*
 * Turns SDL controller events into the set of pad buttons held right now. Push opens and closes
 * pads and updates the state of the pad an event names, found in m_pads by its joystick instance
 * id. held() merges those states on demand, so a pad that is removed takes its held buttons with
 * it.
 */
#include "engine/platform/SdlGamepads.h"

#include <SDL.h>

#include <optional>

#include "engine/core/Log.h"

namespace bopli {

namespace {

std::optional<PadButton> ButtonFor(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return PadButton::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return PadButton::Right;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return PadButton::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return PadButton::Down;
        case SDL_CONTROLLER_BUTTON_A:
            return PadButton::South;
        case SDL_CONTROLLER_BUTTON_B:
            return PadButton::East;
        case SDL_CONTROLLER_BUTTON_START:
            return PadButton::Start;
        default:
            return std::nullopt;
    }
}

// The two directions of one stick axis: negative, then positive.
void SetAxis(PadButtonSet& stick, Sint16 value, PadButton negative, PadButton positive) {
    // The sign picks the direction and the comparison is strict: 16384 / 32767 is just over 0.5
    // and counts, 16383 / 32767 does not. Both bits are written each time, so a stick swung from
    // left to right lets go of Left, and a centred one clears both.
    const float travel = static_cast<float>(value) / SDL_JOYSTICK_AXIS_MAX;
    stick[PadIndex(negative)] = travel < -SdlGamepads::kDeadZone;
    stick[PadIndex(positive)] = travel > SdlGamepads::kDeadZone;
}

}  // namespace

// SDL counts subsystem starts, so the result is kept and the destructor quits only what was
// started here.
SdlGamepads::SdlGamepads() : m_subsystem(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
    if (!m_subsystem)
        Log::Warning("no gamepads: {}", SDL_GetError());
}

SdlGamepads::~SdlGamepads() {
    // Controllers are closed before the subsystem they belong to is quit.
    for (auto& [id, pad] : m_pads)
        SDL_GameControllerClose(pad.controller);
    if (m_subsystem)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlGamepads::Open(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Warning("gamepad {}: cannot open it: {}", deviceIndex, SDL_GetError());
        return;
    }
    // An added event carries a device index, but removal, button and axis events carry the
    // instance id, so the map is keyed by the latter.
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (m_pads.contains(id)) {
        SDL_GameControllerClose(controller);  // already open: SDL counts the opens
        return;
    }
    m_pads[id].controller = controller;
    const char* name = SDL_GameControllerName(controller);
    Log::Info("gamepad connected: {}", name ? name : "unnamed");
}

void SdlGamepads::Close(SDL_JoystickID id) {
    // An id that was never opened, such as a pad that failed to open, is ignored.
    const auto it = m_pads.find(id);
    if (it == m_pads.end())
        return;
    SDL_GameControllerClose(it->second.controller);
    m_pads.erase(it);
    Log::Info("gamepad disconnected");
}

bool SdlGamepads::Push(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            Open(event.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            Close(event.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const auto it = m_pads.find(event.cbutton.which);
            const std::optional<PadButton> button = ButtonFor(event.cbutton.button);
            // A button with no PadButton, or from a pad not in the map, changes nothing, yet the
            // event still counts as taken.
            if (it != m_pads.end() && button)
                it->second.buttons[PadIndex(*button)] = event.type == SDL_CONTROLLERBUTTONDOWN;
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const auto it = m_pads.find(event.caxis.which);
            if (it == m_pads.end())
                return true;
            // SDL's vertical axis grows downward, so the negative side is Up. Motion on other axes
            // is taken and dropped.
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                SetAxis(it->second.stick, event.caxis.value, PadButton::Left, PadButton::Right);
            else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                SetAxis(it->second.stick, event.caxis.value, PadButton::Up, PadButton::Down);
            return true;
        }
        default:
            return false;
    }
}

PadButtonSet SdlGamepads::held() const {
    PadButtonSet held;
    for (const auto& [id, pad] : m_pads)
        held |= pad.buttons | pad.stick;
    return held;
}

void SdlGamepads::ReleaseAll() {
    // The pads stay open; only their state is cleared.
    for (auto& [id, pad] : m_pads) {
        pad.buttons.reset();
        pad.stick.reset();
    }
}

}  // namespace bopli
