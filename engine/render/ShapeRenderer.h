#pragma once

#include "engine/render/Renderer.h"

namespace bopli {

// Base of procedural painters: Paint draws the object in its local space.
//   class CoinPainter : public ShapeRenderer {
//       void Paint(DrawList& list, const RenderContext&) override {
//           list.FillCircle({0, 0}, 0.3f, Color::Hex(0xF4C430));
//       }
//   };
// With local bounds set, the painter is skipped while no camera sees them.
class ShapeRenderer : public Renderer {
public:
    void SetLocalBounds(Rect bounds) { m_localBounds = bounds; }
    void ClearLocalBounds() { m_localBounds.reset(); }

    void Draw(DrawList& list, const RenderContext& context) final { Paint(list, context); }
    std::optional<Rect> WorldBounds() const override;

protected:
    virtual void Paint(DrawList& list, const RenderContext& context) = 0;

private:
    std::optional<Rect> m_localBounds;
};

}  // namespace bopli
