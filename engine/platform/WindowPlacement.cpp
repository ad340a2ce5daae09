/*
 * Works out where a new window goes by plain arithmetic on the display's usable area, with no
 * calls to SDL.
 */
#include "engine/platform/WindowPlacement.h"

#include <algorithm>
#include <cmath>

namespace bopli {

namespace {
constexpr float kLongSide = 16, kShortSide = 9;
}  // namespace

WindowRect CentredWindow(const WindowRect& usable, int width, int height) {
    // The inner max keeps the clamp's bounds in order when the area is empty.
    const int w = std::clamp(width, 1, std::max(1, usable.width));
    const int h = std::clamp(height, 1, std::max(1, usable.height));
    return {usable.x + (usable.width - w) / 2, usable.y + (usable.height - h) / 2, w, h};
}

// A usable area of 1920 by 1040 gives a box of 1728 by 936; the height limits it, so the window is
// 1664 by 936, placed 128 across and 52 down.
WindowRect FittedWindow(const WindowRect& usable) {
    const float boxWidth = static_cast<float>(usable.width) * kWindowShare;
    const float boxHeight = static_cast<float>(usable.height) * kWindowShare;
    const bool portrait = usable.height > usable.width;
    const float aspect = portrait ? kShortSide / kLongSide : kLongSide / kShortSide;
    const float width = std::min(boxWidth, boxHeight * aspect);
    const float height = width / aspect;
    return CentredWindow(usable, static_cast<int>(std::lround(width)),
                         static_cast<int>(std::lround(height)));
}

}  // namespace bopli
