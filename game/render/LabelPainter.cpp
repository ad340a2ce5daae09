/*
 * Draws the ui::Text found on its own object as level lettering, reading the string again at each
 * Paint; with no text component or an empty string it draws nothing.
 */
#include "game/render/LabelPainter.h"

#include "engine/core/GameObject.h"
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
}

void LabelPainter::Paint(DrawList& list, const RenderContext&) {
    const auto* label = gameObject().GetComponent<ui::Text>();
    if (!label || label->text.empty())
        return;
    TextStyle style;
    style.font = kBoldFont;
    style.size = m_size;
    style.color = art::kWhite;
    // Scales with the letters: at the default size of 0.45 the outline is 0.063 wide.
    style.outlineWidth = m_size * 0.14f;
    style.outlineColor = art::kInk;
    style.shadowOffset = art::kShadowOffset;
    style.shadowColor = art::kShadow;
    list.DrawText(label->text, {}, style);
}

}  // namespace bopli
