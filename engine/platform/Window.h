#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace bopli {

class Engine;
class SdlInput;

struct WindowOptions {
    std::string title = "BOPLI";
    int width = 1280;  // points
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    // Off: no SDL renderer, for a front end that draws into the window by other means (the
    // page's canvas).
    bool renderer = true;
};

// A resizable, high-DPI aware SDL window with its renderer (accelerated, vsync when asked;
// software when no accelerated one can be made), or without one when asked. F11 and Alt+Enter toggle desktop fullscreen.
class Window {
public:
    // Null (and logged) when SDL video or the window cannot be set up.
    static std::unique_ptr<Window> Open(const WindowOptions& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    SDL_Window* handle() const { return m_window; }
    SDL_Renderer* renderer() const { return m_renderer; }  // null when made without one
    Vector2 sizeInPoints() const;
    // The renderer's output (the window's pixels without one): larger than the size in points
    // on high-DPI displays.
    Vector2 outputSize() const;
    bool vsync() const { return m_vsync; }
    bool fullscreen() const;
    void ToggleFullscreen();

    // Drains SDL's event queue: quit -> engine.Quit(), focus -> engine.focusEvent (focus lost
    // also releases every key and touch), minimize/restore and the app going to the
    // background/foreground -> engine.pauseEvent, the fullscreen keys here, input to `input`.
    void PollEvents(Engine& engine, SdlInput* input);

private:
    Window(SDL_Window* window, SDL_Renderer* renderer, bool vsync);
    void Handle(const SDL_Event& event, Engine& engine, SdlInput* input);
    void UpdateViewSize(SdlInput* input) const;
    // Raises the pause event when the state changes (a restore after a maximize is no resume).
    void SetPaused(Engine& engine, bool paused);

    SDL_Window* m_window;
    SDL_Renderer* m_renderer;
    bool m_vsync;
    bool m_paused = false;
};

}  // namespace bopli
