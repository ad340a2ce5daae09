#pragma once

#include "engine/render/Renderer.h"

namespace bopli {

// Draws a sprite at its object, tinted and optionally mirrored.
class SpriteRenderer : public Renderer {
public:
    const Sprite& sprite() const { return m_sprite; }
    void SetSprite(Sprite sprite) { m_sprite = std::move(sprite); }
    const Color& color() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    bool flipX() const { return m_flipX; }
    void SetFlipX(bool flip) { m_flipX = flip; }
    bool flipY() const { return m_flipY; }
    void SetFlipY(bool flip) { m_flipY = flip; }

    // The sprite's rect in local units, around the pivot.
    Rect LocalBounds() const;

    void Draw(DrawList& list, const RenderContext& context) override;
    std::optional<Rect> WorldBounds() const override;
    void Fields(FieldVisitor& v) override;

private:
    Sprite m_sprite{nullptr, {0, 0, 0, 0}};
    Color m_color = Color::White();
    bool m_flipX = false;
    bool m_flipY = false;
};

}  // namespace bopli
