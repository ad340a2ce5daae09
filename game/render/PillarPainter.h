#pragma once

#include "engine/render/ShapeRenderer.h"

namespace bopli {

// A spiked pillar filling its trigger box: a stone column bristling with spikes on its
// sides and top.
class PillarPainter : public ShapeRenderer {
public:
    PillarPainter();
    void Start() override;

protected:
    void Paint(DrawList& list, const RenderContext& context) override;

private:
    Vector2 m_size{0.8f, 3};
};

}  // namespace bopli
