#pragma once

#include <string>

#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextStyle.h"

namespace bopli {

// The text of the object's ui::Text label drawn in the level: bold, white with an ink
// outline, centred on the object.
class LabelPainter : public ShapeRenderer {
public:
    float m_size = 0.45f;  // letter height, world units
    // Moved sideways as far as it takes to lie wholly in the main camera's view (a label
    // that is wider than the view stays centred).
    bool m_keepInView = false;

    LabelPainter();

    void Fields(FieldVisitor& v) override;

protected:
    void Paint(DrawList& list, const RenderContext& context) override;

private:
    // The local offset that takes the text into the view.
    Vector2 IntoView(const std::string& text, const TextStyle& style,
                     const RenderContext& context) const;
};

}  // namespace bopli
