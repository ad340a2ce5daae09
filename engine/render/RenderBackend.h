#pragma once

#include <string>

#include "engine/core/Math.h"

namespace bopli {

struct RenderFrame;

// Draws frames to a window or an offscreen target.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // The output in pixels (on high-DPI screens, more than the window's size in points).
    virtual Vector2 outputSize() const = 0;
    virtual void Render(const RenderFrame& frame) = 0;
    // Shows the frame drawn last (windows); called after any screenshot of it.
    virtual void Present() {}
    // Writes the frame drawn last as a PNG file; false (and logged) when it cannot.
    virtual bool SaveScreenshot(const std::string& path) = 0;
};

}  // namespace bopli
