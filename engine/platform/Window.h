#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/platform/WindowPlacement.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace bopli {

class Engine;
class SdlInput;

struct WindowOptions {
    std::string title = "BOPLI";
    // The size in points; 0 fits the window to the display (FittedWindow).
    int width = 0;
    int height = 0;
    bool fullscreen = false;
    bool vsync = true;
};

// A resizable, high-DPI aware SDL window, opened on the first display. It has no renderer
// until one is made (until then frames go to its surface). F11 and Alt+Enter toggle
// fullscreen at the display's size: through the window manager, or, on an X display without
// one, by placing the window over the whole display.
class Window {
public:
    // Null (and logged) when SDL video or the window cannot be set up.
    static std::unique_ptr<Window> Open(const WindowOptions& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    SDL_Window* handle() const { return m_window; }
    // Accelerated, with vsync when asked; SDL's software renderer when no accelerated one can
    // be made. False (and logged) when neither can.
    bool CreateRenderer();
    void DestroyRenderer();
    // Null without one.
    SDL_Renderer* renderer() const { return m_renderer; }
    Vector2 sizeInPoints() const;
    // The pixels drawn: more than the size in points on high-DPI displays.
    Vector2 outputSize() const;
    bool vsync() const { return m_vsync; }
    bool fullscreen() const;
    void SetFullscreen(bool on);

    // Drains SDL's event queue: quit -> engine.Quit(), focus -> engine.focusEvent (focus lost
    // also releases every key and touch), minimize/restore and the app going to the
    // background/foreground -> engine.pauseEvent, the fullscreen keys here, input to `input`.
    void PollEvents(Engine& engine, SdlInput* input);

private:
    Window(SDL_Window* window, bool vsync);
    void Handle(const SDL_Event& event, Engine& engine, SdlInput* input);
    void UpdateViewSize(SdlInput* input) const;
    // Raises the pause event when the state changes (a restore after a maximize is no resume).
    void SetPaused(Engine& engine, bool paused);

    SDL_Window* m_window;
    SDL_Renderer* m_renderer = nullptr;
    bool m_askVsync;
    bool m_vsync = false;
    bool m_paused = false;
    // Fullscreen by placement (no window manager), and the window's place to go back to.
    bool m_placedFullscreen = false;
    WindowRect m_windowed;
};

}  // namespace bopli
