/*
 * Draws the text of the object's ui::Text in world units, or nothing when the label is missing or
 * empty. If the text must stay in view, Paint first asks IntoView for a sideways offset. That
 * offset is found in world space and turned back into the object's local space, where the text is
 * drawn.
 */
#include "game/render/LabelPainter.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera2D.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Text.h"
#include "game/render/ArtStyle.h"
#include "game/render/SortingLayers.h"

namespace bopli {

LabelPainter::LabelPainter() {
    SetSorting(SortingLayers::Objects, 30);
}

void LabelPainter::Fields(FieldVisitor& v) {
    ShapeRenderer::Fields(v);
    v.Field("m_size", m_size);
    v.Field("m_keepInView", m_keepInView);
}

void LabelPainter::Paint(DrawList& list, const RenderContext& context) {
    const auto* label = gameObject().GetComponent<ui::Text>();
    if (!label || label->text.empty())
        return;
    TextStyle style;
    style.font = kBoldFont;
    style.size = m_size;
    style.color = art::kWhite;
    style.outlineWidth = m_size * 0.14f;
    style.outlineColor = art::kInk;
    style.shadowOffset = art::kShadowOffset;
    style.shadowColor = art::kShadow;
    list.DrawText(label->text, m_keepInView ? IntoView(label->text, style, context) : Vector2{},
                  style);
}

Vector2 LabelPainter::IntoView(const std::string& text, const TextStyle& style,
                               const RenderContext& context) const {
    const Affine2 toWorld = LocalToWorld();
    const float scale = toWorld.UniformScale();
    if (!context.camera || scale <= 0 || context.pixelsPerUnit <= 0)
        return {};
    // Measured in the pixels it is drawn at.
    const float pixels = scale * context.pixelsPerUnit;
    // Size and outline are scaled to pixels for measuring, and the result is divided back into
    // world units.
    TextStyle drawn = style;
    drawn.size *= pixels;
    drawn.outlineWidth *= pixels;
    const float width =
        Engine::Current().System<RenderSystem>().MeasureText(text, drawn).x / context.pixelsPerUnit;
    const float half = width / 2 + m_size * scale * 0.25f;  // a little room for the shadow
    const Rect view = context.camera->WorldBounds(context.screenSize);
    if (2 * half >= view.width)
        return {};
    const float centre = toWorld.Apply({}).x;
    // With a view from 0 to 10 and a half width of 1.5, a centre at 0.4 is clamped to 1.5, a shift
    // of 1.1. The width check above keeps the lower limit below the upper one, as std::clamp
    // requires.
    const float shift = std::clamp(centre, view.x + half, view.x + view.width - half) - centre;
    return toWorld.Inverse().ApplyVector({shift, 0});
}

}  // namespace bopli
