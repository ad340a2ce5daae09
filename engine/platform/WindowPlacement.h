#pragma once

namespace bopli {

// A window's place on a display, in points: the display's coordinates, y down.
struct WindowRect {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const WindowRect&) const = default;
};

// The share of the display's usable width and height a window opens at.
inline constexpr float kWindowShare = 0.9f;

// The window that opens on a display whose usable area (the display less its task bars and
// docks) is `usable`: the largest 16:9 rectangle, 9:16 on a display taller than wide, within
// kWindowShare of the area's width and height, centred in it.
WindowRect FittedWindow(const WindowRect& usable);
// A window of the size asked for, shrunk to the usable area where larger, centred in it.
WindowRect CentredWindow(const WindowRect& usable, int width, int height);

}  // namespace bopli
