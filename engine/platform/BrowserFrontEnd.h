#pragma once

#include <memory>
#include <string>

#include "engine/platform/Window.h"

namespace bopli {

class Engine;

// Runs an engine's frames in a page: the window is the page's canvas, kept at the size the
// page lays it out at (it fills the browser's window and follows rotation), input comes from
// SDL's handlers of the page's key, mouse and touch events, and the software rasterizer draws
// every frame into the canvas. The page's animation loop calls Frame(); nothing blocks.
//   BrowserFrontEnd front(engine);
//   if (front.Open()) emscripten_set_main_loop_arg(..., 0, 1);  // front.Frame() in the loop
class BrowserFrontEnd {
public:
    explicit BrowserFrontEnd(Engine& engine, std::string canvas = "#canvas");
    ~BrowserFrontEnd();
    BrowserFrontEnd(const BrowserFrontEnd&) = delete;
    BrowserFrontEnd& operator=(const BrowserFrontEnd&) = delete;

    // Makes the window and the engine's input and render backends; false (logged) when SDL
    // video cannot start.
    bool Open();
    // One frame, stepped by the real time since the last (at most 0.1 s).
    void Frame();

private:
    // Matches the canvas's pixels and the window's size to the canvas's size on the page.
    void FollowLayout();

    Engine& m_engine;
    std::string m_canvas;
    std::unique_ptr<Window> m_window;
    double m_lastSeconds = -1;
};

}  // namespace bopli
