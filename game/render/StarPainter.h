#pragma once

#include "engine/render/ShapeRenderer.h"

namespace bopli {

// A level star: plump, golden, with a soft glow and a twinkle, gently pulsing.
class StarPainter : public ShapeRenderer {
public:
    static constexpr float kRadius = 0.45f;

    StarPainter();

    float m_radius = kRadius;

    void Start() override;
    void Fields(FieldVisitor& v) override;

protected:
    void Paint(DrawList& list, const RenderContext& context) override;

private:
    void RefreshBounds();
};

}  // namespace bopli
