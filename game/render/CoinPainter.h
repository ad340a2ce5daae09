#pragma once

#include "engine/render/ShapeRenderer.h"

namespace bopli {

// A level coin spinning about its vertical axis: its face narrows and widens (a scale in x)
// and shows its golden edge while it turns.
class CoinPainter : public ShapeRenderer {
public:
    static constexpr float kRadius = 0.32f;
    static constexpr float kTurnsPerSecond = 0.6f;

    CoinPainter();

protected:
    void Paint(DrawList& list, const RenderContext& context) override;
};

}  // namespace bopli
