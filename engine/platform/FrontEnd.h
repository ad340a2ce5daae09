#pragma once

#include <functional>
#include <string>

#include "engine/platform/Window.h"

namespace bopli {

class Engine;

struct FrontEndOptions {
    // Headless: no window, frames of exactly 1/60 s as fast as they run, drawn only for the
    // screenshot. Otherwise a window in real time.
    bool headless = false;
    WindowOptions window;        // its size is also the headless output size
    float screenshotAfter = -1;  // unscaled seconds; negative: no screenshot
    std::string screenshotPath;
    // Stops after this many unscaled seconds; 0: when the engine quits (or, headless, once
    // the screenshot is written).
    float runSeconds = 0;
    // Windowed: called after every frame; the run stops when it returns false.
    std::function<bool()> afterFrame;
    // Windowed: called once the first frame is on the screen, for the start-up work that it
    // need not wait for.
    std::function<void()> afterFirstFrame;
};

// Runs an engine's frames until it quits. With a window: polls SDL events into SdlInput and
// the engine's focus/pause/quit events, and steps real time, capped at
// Platform::targetFrameRate() when vsync does not already hold it there. The first frame is
// drawn by the rasterizer into the window's surface; then a GPU draws (SdlRenderBackend) or,
// without one, the rasterizer goes on into the surface (SdlSurfaceBackend; through the software
// renderer's texture, SdlRasterBackend, where the window has no surface).
//   FrontEnd front(engine, {.headless = true, .screenshotAfter = 3, .screenshotPath = "a.png"});
//   return front.Run();
class FrontEnd {
public:
    FrontEnd(Engine& engine, FrontEndOptions options);

    // 0 when it ran (and wrote the screenshot asked for), 1 otherwise.
    int Run();

private:
    int RunHeadless();
    int RunWindowed();
    // Sets the backend that draws from now on: the GPU's, or else the surface's when it
    // already draws; false when none can.
    bool ChooseBackend(Window& window, bool onSurface);
    // Asks for the screenshot when the next frame is the one to keep (headless, this also
    // sets up the raster backend); true in that frame only.
    bool ScreenshotDue();

    Engine& m_engine;
    FrontEndOptions m_options;
    bool m_screenshotRequested = false;
    bool m_screenshotSaved = false;
};

}  // namespace bopli
