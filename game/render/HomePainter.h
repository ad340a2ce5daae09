#pragma once

#include <string_view>

#include "engine/render/ShapeRenderer.h"

namespace bopli {

// The home at the end of a level: a little mill cottage standing on y = -1 (the bottom of
// the home's hit box). Its door swings open during "open"; in "open2" it stays open, the
// window glows, the chimney puffs and the mill wheel turns. Any other animation shows it
// closed and still.
class HomePainter : public ShapeRenderer {
public:
    static constexpr const char* kOpen = "open";
    static constexpr const char* kOpened = "open2";

    HomePainter();

    // 0 closed .. 1 open, and the wheel's turn in degrees, for an animation pose.
    static float DoorOpening(std::string_view animation, float progress);
    static float WheelTurn(std::string_view animation, float time);

protected:
    void Paint(DrawList& list, const RenderContext& context) override;
};

}  // namespace bopli
