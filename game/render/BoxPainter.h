#pragma once

#include "engine/render/ShapeRenderer.h"

namespace bopli {

// A wooden crate the size of its box collider: planks, a cross brace and corner nails.
class BoxPainter : public ShapeRenderer {
public:
    BoxPainter();
    void Start() override;

protected:
    void Paint(DrawList& list, const RenderContext& context) override;

private:
    Vector2 m_size{1, 1};
};

}  // namespace bopli
