#pragma once

namespace bopli {

// What the game asks of the display; the window and the frame loop apply it.
struct DisplaySettings {
    static inline bool keepScreenOn = false;  // no screen saver or dimming while running
    static inline int targetFrameRate = -1;   // frames per second; -1: the display's rate
};

}  // namespace bopli
