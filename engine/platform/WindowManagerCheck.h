#pragma once

struct SDL_Window;

namespace bopli {

// Whether something answers a window's request for fullscreen: false only on an X display
// with no window manager running, where SDL's request goes unanswered and the window keeps
// its size while SDL takes it for the display's.
bool WindowManagerRuns(SDL_Window* window);

}  // namespace bopli
