#pragma once

#include <functional>
#include <string_view>

#include "engine/render/ShapeRenderer.h"

namespace bopli {

// The home at the end of a level: a little mill cottage standing on y = -1 (the bottom of
// the home's hit box). Its door swings open during "open"; in "open2" it stays open, the
// window glows, the chimney puffs and the mill wheel turns. Any other animation shows it
// closed and still, with a padlock on its door while its source says it is shut.
class HomePainter : public ShapeRenderer {
public:
    static constexpr const char* kOpen = "open";
    static constexpr const char* kOpened = "open2";

    HomePainter();

    // 0 closed .. 1 open, and the wheel's turn in degrees, for an animation pose.
    static float DoorOpening(std::string_view animation, float progress);
    static float WheelTurn(std::string_view animation, float time);

    void SetShutSource(std::function<bool()> source) { m_shutSource = std::move(source); }
    bool shut() const { return m_shutSource && m_shutSource(); }

protected:
    void Paint(DrawList& list, const RenderContext& context) override;

private:
    std::function<bool()> m_shutSource;
};

}  // namespace bopli
