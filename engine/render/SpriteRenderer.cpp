/*
 * Draws a sprite through the draw list and derives its bounds from pixel size, pivot and scale.
 */
#include "engine/render/SpriteRenderer.h"

namespace bopli {

// A 200x100 pixel rect at 100 pixels per unit with a centred pivot gives {-1, -0.5, 2, 1}.
Rect SpriteRenderer::LocalBounds() const {
    // Avoids dividing by zero.
    const float ppu = m_sprite.pixelsPerUnit > 0 ? m_sprite.pixelsPerUnit : 1;
    const float w = m_sprite.rect.width / ppu, h = m_sprite.rect.height / ppu;
    return {-m_sprite.pivot.x * w, -m_sprite.pivot.y * h, w, h};
}

void SpriteRenderer::Draw(DrawList& list, const RenderContext&) {
    list.DrawSprite(m_sprite, m_color, m_flipX, m_flipY);
}

std::optional<Rect> SpriteRenderer::WorldBounds() const {
    if (space() != DrawSpace::World)
        return std::nullopt;
    return TransformBounds(LocalToWorld(), LocalBounds());
}

void SpriteRenderer::Fields(FieldVisitor& v) {
    Renderer::Fields(v);
    v.Field("m_flipX", m_flipX);
    v.Field("m_flipY", m_flipY);
}

}  // namespace bopli
