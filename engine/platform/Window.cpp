/*
 * Owns an SDL window and its optional renderer, and turns SDL's event queue into engine calls and
 * input. Open starts SDL's video and event subsystems, and the destructor ends them once the
 * renderer and window are gone. Each poll first refreshes the sizes that input positions are
 * scaled by, then sorts the events: quit, pause, focus and the fullscreen keys are acted on here,
 * and the rest go to the input backend if there is one. Fullscreen is either asked of SDL or made
 * by moving and resizing the window, and leaving it depends on which of the two is in force.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/SdlInput.h"
#include "engine/platform/WindowManagerCheck.h"

namespace bopli {

namespace {
// Smaller windows leave the layouts no room.
constexpr int kMinimumSize = 320;
}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
    // Without a GPU the window shows the rasterizer's frames through its surface as they are
    // (X's shared memory), not as a texture that a software GL driver draws once more.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error("Window: SDL video: {}", SDL_GetError());
        return nullptr;
    }
    // Starting size for when SDL can tell neither the usable area nor the display's full bounds.
    SDL_Rect usable{0, 0, 1280, 720};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        SDL_GetDisplayBounds(0, &usable);
    const WindowRect area{usable.x, usable.y, usable.w, usable.h};
    // Both sizes must be positive to count: 800 by 0 is treated as no size at all and gives the
    // fitted window.
    const WindowRect place = options.width > 0 && options.height > 0
                                 ? CentredWindow(area, options.width, options.height)
                                 : FittedWindow(area);
    // Made for GL from the start, so that a GL renderer made later keeps this window rather
    // than making a new one (which would take the first frame off the screen).
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.width,
                                          place.height, flags | SDL_WINDOW_OPENGL);
    if (!window) {  // a video driver without GL
        window = SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.width,
                                  place.height, flags);
    }
    if (!window) {
        Log::Error("Window: cannot create a window: {}", SDL_GetError());
        // No Window exists yet whose destructor would balance the SDL_InitSubSystem above.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // The minimum never exceeds the opening size, so a small window is not forced to grow: one
    // opened at 200 by 600 gets a minimum of 200 by 320.
    SDL_SetWindowMinimumSize(window, std::min(kMinimumSize, place.width),
                             std::min(kMinimumSize, place.height));
    std::unique_ptr<Window> opened(new Window(window, options.vsync));
    if (options.fullscreen)
        opened->SetFullscreen(true);
    return opened;
}

Window::Window(SDL_Window* window, bool vsync) : m_window(window), m_askVsync(vsync) {}

// The renderer belongs to the window and the window to the video subsystem, so they go in that
// order. Whatever draws through handle() or renderer() has to be gone before this runs.
Window::~Window() {
    DestroyRenderer();
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// A window can have one renderer at a time, so the old one goes first, and pointers obtained
// earlier from renderer() are invalid afterwards, even if this fails.
bool Window::CreateRenderer() {
    DestroyRenderer();
    const Uint32 vsync = m_askVsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (!m_renderer) {
        Log::Warning("Window: no accelerated renderer ({}), drawing in software", SDL_GetError());
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!m_renderer) {
        Log::Error("Window: cannot create a renderer: {}", SDL_GetError());
        return false;
    }
    // Vsync is read back from the renderer because asking for it does not guarantee it, and the
    // software fallback is made without asking.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(m_renderer, &info);
    m_vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    Log::Info("Window: {} renderer{}", info.name, m_vsync ? ", vsync" : "");
    return true;
}

void Window::DestroyRenderer() {
    if (m_renderer)
        SDL_DestroyRenderer(m_renderer);
    // Cleared so that a second call does nothing and outputSize() goes back to measuring the
    // window.
    m_renderer = nullptr;
    m_vsync = false;
}

Vector2 Window::sizeInPoints() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(m_window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vector2 Window::outputSize() const {
    int w = 0, h = 0;
    if (m_renderer)
        SDL_GetRendererOutputSize(m_renderer, &w, &h);
    else
        SDL_GetWindowSizeInPixels(m_window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

bool Window::fullscreen() const {
    // A window placed over the display is an ordinary one to SDL, so its flags alone would miss
    // that case. The flag test also covers desktop fullscreen, whose value includes this bit.
    return m_placedFullscreen || (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::SetFullscreen(bool on) {
    // Besides saving work, this keeps a second request for fullscreen from storing the
    // display-sized place as the one to go back to.
    if (on == fullscreen())
        return;
    // Only reached with `on` false, because a placed window already counts as fullscreen.
    if (m_placedFullscreen) {
        SDL_SetWindowSize(m_window, m_windowed.width, m_windowed.height);
        SDL_SetWindowPosition(m_window, m_windowed.x, m_windowed.y);
        m_placedFullscreen = false;
        return;
    }
    // Leaving needs no window manager check: placed fullscreen was handled above, so what remains
    // was set through SDL.
    if (!on || WindowManagerRuns(m_window)) {
        if (SDL_SetWindowFullscreen(m_window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
            Log::Warning("Window: cannot switch fullscreen: {}", SDL_GetError());
        return;
    }
    // Nobody to ask: the window covers its display by itself.
    SDL_Rect display{};
    // The display index is negative when SDL cannot tell, and the first display is used then.
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(m_window)), &display) != 0) {
        Log::Warning("Window: cannot switch fullscreen: {}", SDL_GetError());
        return;
    }
    // Saved before the window moves, as these are the values that leaving fullscreen restores.
    SDL_GetWindowPosition(m_window, &m_windowed.x, &m_windowed.y);
    SDL_GetWindowSize(m_window, &m_windowed.width, &m_windowed.height);
    SDL_SetWindowPosition(m_window, display.x, display.y);
    SDL_SetWindowSize(m_window, display.w, display.h);
    m_placedFullscreen = true;
}

void Window::UpdateViewSize(SdlInput* input) const {
    if (input)
        input->SetViewSize(sizeInPoints(), outputSize());
}

void Window::SetPaused(Engine& engine, bool paused) {
    // Minimizing and going to the background share one flag, so when both arrive the pause is
    // raised once, and the first return of either kind resumes.
    if (paused == m_paused)
        return;
    m_paused = paused;
    engine.pauseEvent.Raise(paused);
}

void Window::PollEvents(Engine& engine, SdlInput* input) {
    // Refreshed at every poll, since a renderer made or a backend swapped in since the last one
    // brings no size event. The queue is drained even when `input` is null.
    UpdateViewSize(input);
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Handle(event, engine, input);
}

// Cases that return keep the event from the input backend; those that break pass it on at the end.
void Window::Handle(const SDL_Event& event, Engine& engine, SdlInput* input) {
    switch (event.type) {
        case SDL_QUIT:
            engine.Quit();
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(engine, true);
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(engine, false);
            return;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    engine.focusEvent.Raise(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // Keys let go while another window has the focus send no key-up here, so
                    // without this they would stay held.
                    if (input)
                        input->ReleaseAll();
                    engine.focusEvent.Raise(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    SetPaused(engine, true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    SetPaused(engine, false);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // Done at once rather than at the next poll, so that events later in the queue
                    // are pushed with the new size set.
                    UpdateViewSize(input);
                    break;
                default:
                    break;
            }
            return;
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            const bool altEnter =
                (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT);
            // Repeats are skipped, or holding the key down would flip fullscreen back and forth.
            if ((key == SDLK_F11 || altEnter) && event.key.repeat == 0)
                SetFullscreen(!fullscreen());
            if (altEnter)
                return;  // not an Enter for the game
            break;
        }
        default:
            break;
    }
    if (input)
        input->Push(event);
}

}  // namespace bopli
