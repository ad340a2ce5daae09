#pragma once

#include "engine/render/ShapeRenderer.h"

namespace bopli {

// The text of the object's ui::Text label drawn in the level: bold, white with an ink
// outline, centred on the object.
class LabelPainter : public ShapeRenderer {
public:
    float m_size = 0.45f;  // letter height, world units

    LabelPainter();

    void Fields(FieldVisitor& v) override;

protected:
    void Paint(DrawList& list, const RenderContext& context) override;
};

}  // namespace bopli
