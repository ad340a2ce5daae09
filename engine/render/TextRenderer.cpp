/*
 * Passes the text to the draw list at position zero and visits its string and size after the base
 * fields.
 */
#include "engine/render/TextRenderer.h"

namespace bopli {

void TextRenderer::Draw(DrawList& list, const RenderContext&) {
    list.DrawText(m_text, {0, 0}, m_style);
}

void TextRenderer::Fields(FieldVisitor& v) {
    Renderer::Fields(v);
    v.Field("m_text", m_text);
    v.Field("m_size", m_style.size);
}

}  // namespace bopli
