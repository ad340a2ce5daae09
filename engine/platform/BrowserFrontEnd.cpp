/*
 * Runs the engine on an HTML canvas, with SDL supplying input and a software rasterizer drawing.
 * Open must succeed first: it creates the window and hands the input and render backends to the
 * engine. After that each call to Frame measures the elapsed time, matches canvas and window to
 * the page layout, polls events and advances the engine once. Without a window, Frame does
 * nothing.
 */
#include "engine/platform/BrowserFrontEnd.h"

#include <SDL.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/SdlInput.h"
#include "engine/render/CanvasRasterBackend.h"
#include "engine/render/RenderSystem.h"

namespace bopli {

namespace {
constexpr double kMaxFrameSeconds = 0.1;  // a tab in the background comes back with this
}  // namespace

BrowserFrontEnd::BrowserFrontEnd(Engine& engine, std::string canvas)
    : m_engine(engine), m_canvas(std::move(canvas)) {}

BrowserFrontEnd::~BrowserFrontEnd() {
    // Without a window Open installed no backend, so there is none to clear. The body runs before
    // members are destroyed, so m_window still exists during the call.
    if (m_window)
        m_engine.System<RenderSystem>().ClearBackend();
}

bool BrowserFrontEnd::Open() {
    double width = 0, height = 0;
    emscripten_get_element_css_size(m_canvas.c_str(), &width, &height);
    WindowOptions options;
    options.width = std::max(1, static_cast<int>(width));
    options.height = std::max(1, static_cast<int>(height));
    m_window = Window::Open(options);
    if (!m_window)
        return false;
    m_engine.System<Input>().SetBackend(std::make_unique<SdlInput>());
    m_engine.System<RenderSystem>().SetBackend(std::make_unique<CanvasRasterBackend>(m_canvas));
    FollowLayout();
    Log::Info("BrowserFrontEnd: {}x{} canvas, frames drawn by the software rasterizer",
              options.width, options.height);
    return true;
}

void BrowserFrontEnd::FollowLayout() {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(m_canvas.c_str(), &cssWidth, &cssHeight);
    // Rounds to whole pixels, 640.6 to 641, and keeps at least 1 for a collapsed element.
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight)));
    int canvasWidth = 0, canvasHeight = 0;
    emscripten_get_canvas_element_size(m_canvas.c_str(), &canvasWidth, &canvasHeight);
    // Setting a canvas's size erases its content even when the size is unchanged, hence the
    // comparison.
    if (canvasWidth != width || canvasHeight != height)
        emscripten_set_canvas_element_size(m_canvas.c_str(), width, height);
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(m_window->handle(), &windowWidth, &windowHeight);
    if (windowWidth != width || windowHeight != height)
        SDL_SetWindowSize(m_window->handle(), width, height);
}

void BrowserFrontEnd::Frame() {
    if (!m_window)
        return;
    const double now = emscripten_get_now() / 1000;
    // A negative m_lastSeconds means no earlier frame, so 1/60 s is assumed; a 5 s gap counts as
    // 0.1 s.
    const double delta =
        m_lastSeconds < 0 ? 1.0 / 60 : std::min(now - m_lastSeconds, kMaxFrameSeconds);
    m_lastSeconds = now;
    FollowLayout();
    Input& input = m_engine.System<Input>();
    // A level timeline may have taken the input over: the page's events then go nowhere.
    m_window->PollEvents(m_engine, dynamic_cast<SdlInput*>(input.backend()));
    m_engine.Frame(static_cast<float>(delta));
}

}  // namespace bopli
