#pragma once

#include <string>

#include "engine/render/Renderer.h"

namespace bopli {

// Draws a text at its object; sizes are in world units (screen pixels in screen space).
class TextRenderer : public Renderer {
public:
    const std::string& text() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    const TextStyle& style() const { return m_style; }
    void SetStyle(const TextStyle& style) { m_style = style; }
    void SetColor(Color color) { m_style.color = color; }
    void SetSize(float size) { m_style.size = size; }

    void Draw(DrawList& list, const RenderContext& context) override;
    void Fields(FieldVisitor& v) override;

private:
    std::string m_text;
    TextStyle m_style{.size = 0.5f};
};

}  // namespace bopli
