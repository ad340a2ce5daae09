#include "engine/platform/Window.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/SdlInput.h"

namespace bopli {

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error("Window: SDL video: {}", SDL_GetError());
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         options.width, options.height, flags);
    if (!window) {
        Log::Error("Window: cannot create a window: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    if (!options.renderer)
        return std::unique_ptr<Window>(new Window(window, nullptr, false));
    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (!renderer) {
        Log::Warning("Window: no accelerated renderer ({}), drawing in software", SDL_GetError());
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        Log::Error("Window: cannot create a renderer: {}", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    const bool hasVsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    Log::Info("Window: {} renderer{}", info.name, hasVsync ? ", vsync" : "");
    return std::unique_ptr<Window>(new Window(window, renderer, hasVsync));
}

Window::Window(SDL_Window* window, SDL_Renderer* renderer, bool vsync)
    : m_window(window), m_renderer(renderer), m_vsync(vsync) {}

Window::~Window() {
    if (m_renderer)
        SDL_DestroyRenderer(m_renderer);
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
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
    return (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::ToggleFullscreen() {
    if (SDL_SetWindowFullscreen(m_window, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log::Warning("Window: cannot switch fullscreen: {}", SDL_GetError());
}

void Window::UpdateViewSize(SdlInput* input) const {
    if (input)
        input->SetViewSize(sizeInPoints(), outputSize());
}

void Window::SetPaused(Engine& engine, bool paused) {
    if (paused == m_paused)
        return;
    m_paused = paused;
    engine.pauseEvent.Raise(paused);
}

void Window::PollEvents(Engine& engine, SdlInput* input) {
    UpdateViewSize(input);
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Handle(event, engine, input);
}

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
            if ((key == SDLK_F11 || altEnter) && event.key.repeat == 0)
                ToggleFullscreen();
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
