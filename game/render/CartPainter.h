#pragma once

#include "engine/render/ShapeRenderer.h"

namespace bopli {

// The cart's parts: its bed (a red wooden tub over the bed's collider outline) or one of its
// wheels (spoked, turning with the wheel's object).
class CartPainter : public ShapeRenderer {
public:
    enum class Part { Bed, Wheel };

    explicit CartPainter(Part part = Part::Bed);

protected:
    void Paint(DrawList& list, const RenderContext& context) override;

private:
    Part m_part;
};

// A cart's track: a steel rail along the x of its SizedSprite, on sleepers.
class TrackPainter : public ShapeRenderer {
public:
    TrackPainter();

protected:
    void Paint(DrawList& list, const RenderContext& context) override;
};

}  // namespace bopli
