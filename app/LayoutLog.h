#pragma once

#include <string>

namespace bopli {

class Engine;

// `bopli --log-layout`: for window tests, logs the frame's size and the rects of the shown
// buttons, in output pixels, each time they settle after a change of the frame's size or of
// the buttons shown (a scene, a popup), on one line:
//   layout: frame 1728x972; button-play 694 800 340 120; button-store 24 300 120 120
class LayoutLog {
public:
    static constexpr float kSettleSeconds = 0.5f;

    // After each frame.
    void AfterFrame(Engine& engine);

private:
    std::string m_shape;    // the frame's size and the buttons' names, as last seen
    float m_since = 0;      // unscaled time the shape was first seen
    bool m_logged = false;  // whether that shape was logged
};

}  // namespace bopli
