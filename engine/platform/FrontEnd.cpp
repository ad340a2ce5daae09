/*
 * Drives the engine's frames, either in a window against the real clock or headless in fixed
 * steps, and turns the outcome into an exit code. Both loops call ScreenshotDue just before a
 * frame, so that the request is in place when that frame is drawn; the request's callback records
 * whether the file was written, and the exit code is read from that record after the loop. The
 * windowed loop polls events, steps the engine and then waits out what is left of the frame. Its
 * backend may change after the first frame, once that frame is on the window's surface.
 */
#include "engine/platform/FrontEnd.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SdlInput.h"
#include "engine/render/RasterRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRasterBackend.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SdlSurfaceBackend.h"

namespace bopli {

namespace {
constexpr double kMaxFrameSeconds = 0.1;  // longer stalls (a debugger, a drag) count as this

double Seconds(Uint64 ticks) {
    return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// Taken as the program starts, before main().
const auto kStart = std::chrono::steady_clock::now();

double SecondsSinceStart() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - kStart).count();
}
}  // namespace

FrontEnd::FrontEnd(Engine& engine, FrontEndOptions options)
    : m_engine(engine), m_options(std::move(options)) {}

int FrontEnd::Run() {
    return m_options.headless ? RunHeadless() : RunWindowed();
}

// With 1/60 s steps and a screenshot asked for at 3 s, the frame that starts at about 2.983 s is
// the one, as it ends at 3. The small tolerance absorbs the rounding of summed float steps, which
// could otherwise pick the frame after it.
bool FrontEnd::ScreenshotDue() {
    if (m_screenshotRequested || m_options.screenshotAfter < 0)
        return false;
    // Taken of the first frame that ends at or after the time asked for.
    if (Time::unscaledTime() + Time::kFixedDeltaTime < m_options.screenshotAfter - 1e-4f)
        return false;
    auto& render = m_engine.System<RenderSystem>();
    if (!render.backend()) {
        render.SetBackend(
            std::make_unique<RasterRenderBackend>(m_options.window.width, m_options.window.height));
    }
    // The callback writes to this object, so the FrontEnd must still exist when it runs.
    render.RequestScreenshot(m_options.screenshotPath, [this](bool saved) {
        m_screenshotSaved = saved;
        if (saved)
            Log::Info("FrontEnd: screenshot '{}'", m_options.screenshotPath);
    });
    m_screenshotRequested = true;
    return true;
}

int FrontEnd::RunHeadless() {
    const bool wantShot = m_options.screenshotAfter >= 0;
    while (!m_engine.quitRequested()) {
        // Checked before the frame, with the same tolerance, so that a sum of steps landing just
        // under the limit does not add a frame.
        if (m_options.runSeconds > 0 && Time::unscaledTime() >= m_options.runSeconds - 1e-4f)
            break;
        const bool shotThisFrame = ScreenshotDue();
        m_engine.RunFrames(1);
        // With a run time set, the run goes on to that time after the screenshot.
        if (shotThisFrame && m_options.runSeconds <= 0)
            break;
    }
    // A run that quits before the screenshot's time also returns 1, since nothing was saved.
    return wantShot && !m_screenshotSaved ? 1 : 0;
}

// `onSurface` says that the surface backend is already set, so failing to make a renderer is no
// failure then: that backend simply goes on drawing.
bool FrontEnd::ChooseBackend(Window& window, bool onSurface) {
    auto& render = m_engine.System<RenderSystem>();
    if (!window.CreateRenderer())
        return onSurface;
    if (!SdlRasterBackend::DrawsInSoftware(window.renderer())) {
        render.SetBackend(std::make_unique<SdlRenderBackend>(window.renderer()));
        return true;
    }
    Log::Info("FrontEnd: no GPU, frames drawn by the software rasterizer");
    // SDL does not let a window's surface and a renderer be used together, so the software
    // renderer just made is removed again.
    if (onSurface) {
        window.DestroyRenderer();
        return true;
    }
    render.SetBackend(std::make_unique<SdlRasterBackend>(window.renderer()));
    return true;
}

int FrontEnd::RunWindowed() {
    auto window = Window::Open(m_options.window);
    if (!window)
        return 1;
    Input& input = m_engine.System<Input>();
    input.SetBackend(std::make_unique<SdlInput>());
    auto& render = m_engine.System<RenderSystem>();
    // The first frame goes straight to the window's surface, so that it shows before a GPU
    // renderer is made and tried, which takes longer than drawing it.
    const bool firstOnSurface = SdlSurfaceBackend::Supports(window->handle());
    if (firstOnSurface)
        render.SetBackend(std::make_unique<SdlSurfaceBackend>(window->handle()));
    else if (!ChooseBackend(*window, false))
        return 1;
    auto& platform = m_engine.System<Platform>();

    bool screenKeptOn = false;
    bool firstFrame = true;
    FramePacer pacer(60);
    Uint64 last = SDL_GetPerformanceCounter();
    while (!m_engine.quitRequested()) {
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        // A level timeline may have taken the input over: the window's events then go nowhere.
        window->PollEvents(m_engine, dynamic_cast<SdlInput*>(input.backend()));
        if (m_engine.quitRequested())
            break;
        if (platform.keepScreenOn() != screenKeptOn) {
            screenKeptOn = platform.keepScreenOn();
            screenKeptOn ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
        }
        ScreenshotDue();
        const double delta = std::min(Seconds(frameStart - last), kMaxFrameSeconds);
        // Steps run from frame start to frame start, so the wait that ends one frame is counted in
        // the next one's step.
        last = frameStart;
        m_engine.Frame(static_cast<float>(delta));
        if (firstFrame) {
            firstFrame = false;
            Log::Info("FrontEnd: first frame shown {:.0f} ms after the start",
                      SecondsSinceStart() * 1000);
            // With the surface already drawing, ChooseBackend returns true on every path, so its
            // result needs no check.
            if (firstOnSurface)
                ChooseBackend(*window, true);
            if (m_options.afterFirstFrame)
                m_options.afterFirstFrame();
        }
        if (m_options.runSeconds > 0 && Time::unscaledTime() >= m_options.runSeconds)
            break;
        if (m_options.afterFrame && !m_options.afterFrame())
            break;
        // Vsync paces the frames on most displays; this keeps to the target where it does
        // not (no vsync, or a faster display).
        if (const int fps = platform.targetFrameRate(); fps > 0) {
            // Read anew each frame, so a changed target takes effect at the next wait.
            pacer.SetRate(fps);
            const double wait = pacer.WaitAfterFrame(Seconds(SDL_GetPerformanceCounter()));
            // SDL_Delay takes whole milliseconds: a wait of 0.0104 s sleeps 10 ms, and the pacer's
            // absolute deadlines keep the lost 0.4 ms from adding up.
            if (wait > 0)
                SDL_Delay(static_cast<Uint32>(std::lround(wait * 1000)));
        }
    }
    render.ClearBackend();  // it draws into the window
    const bool wantShot = m_options.screenshotAfter >= 0;
    return wantShot && !m_screenshotSaved ? 1 : 0;
}

}  // namespace bopli
