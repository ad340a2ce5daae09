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
};

// Runs an engine's frames until it quits. With a window: polls SDL events into SdlInput and
// the engine's focus/pause/quit events, draws through SdlRenderBackend, and steps real time,
// capped at Platform::targetFrameRate() when vsync does not already hold it there.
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
    // Asks for the screenshot when the next frame is the one to keep (headless, this also
    // sets up the raster backend); true in that frame only.
    bool ScreenshotDue();

    Engine& m_engine;
    FrontEndOptions m_options;
    bool m_screenshotRequested = false;
    bool m_screenshotSaved = false;
};

}  // namespace bopli
