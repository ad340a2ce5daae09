#include "engine/platform/WindowManagerCheck.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace bopli {

#if defined(BOPLI_X11) && defined(SDL_VIDEO_DRIVER_X11)

namespace {

bool s_failed = false;

int NoteFailure(Display*, XErrorEvent*) {
    s_failed = true;
    return 0;
}

// The window named by a window-valued property of another, or 0.
::Window WindowProperty(Display* display, ::Window of, Atom property) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    ::Window found = 0;
    if (XGetWindowProperty(display, of, property, 0, 1, False, XA_WINDOW, &type, &format, &count,
                           &after, &data) == Success &&
        type == XA_WINDOW && format == 32 && count == 1) {
        found = *reinterpret_cast<::Window*>(data);
    }
    if (data)
        XFree(data);
    return found;
}

}  // namespace

bool WindowManagerRuns(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return true;
    // The window manager check of the EWMH: the root names a window that names itself. A
    // window left behind by a manager that quit no longer exists, which X reports as an error.
    Display* display = info.info.x11.display;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None)
        return false;
    XSync(display, False);
    s_failed = false;
    auto* previous = XSetErrorHandler(NoteFailure);
    const ::Window child = WindowProperty(display, DefaultRootWindow(display), check);
    const bool runs = child != 0 && WindowProperty(display, child, check) == child;
    XSync(display, False);
    XSetErrorHandler(previous);
    return runs && !s_failed;
}

#else

bool WindowManagerRuns(SDL_Window*) {
    return true;
}

#endif

}  // namespace bopli
