/*
 * Draws a crate from flat shapes scaled to the object's box collider. Start reads the collider
 * once and sets the bounds from it; Paint then works only from the stored size, so a collider
 * resized later is not followed.
 */
#include "game/render/BoxPainter.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/render/ArtStyle.h"
#include "game/render/SortingLayers.h"

namespace bopli {

namespace {
constexpr Color kBoxWood = Color::Hex(0xE0A35A);
constexpr Color kWoodDark = Color::Hex(0xA8692E);
constexpr Color kNail = Color::Hex(0x5B4A5E);
constexpr float kFrame = 0.14f;
}  // namespace

BoxPainter::BoxPainter() {
    SetSorting(SortingLayers::Objects, 20);
}

void BoxPainter::Start() {
    // Without a collider the size stays at the default 1 by 1.
    if (const auto* box = gameObject().GetComponent<BoxCollider2D>())
        m_size = box->size();
    SetLocalBounds({-m_size.x / 2 - 0.1f, -m_size.y / 2 - 0.1f, m_size.x + 0.2f, m_size.y + 0.2f});
}

void BoxPainter::Paint(DrawList& list, const RenderContext&) {
    const Vector2 h = m_size / 2;
    art::Shape(list, art::RoundedRectPoints({-h.x, -h.y, m_size.x, m_size.y}, 0.06f), kBoxWood);
    // Plank seams, then the frame and the brace over them.
    for (float y = -h.y + m_size.y / 3; y < h.y - 0.05f; y += m_size.y / 3)
        list.StrokeLine({-h.x + kFrame, y}, {h.x - kFrame, y}, 0.03f, kWoodDark);
    // Insetting by half the stroke width puts the outer side of the frame on the crate's edge.
    list.StrokeRoundedRect(
        {-h.x + kFrame / 2, -h.y + kFrame / 2, m_size.x - kFrame, m_size.y - kFrame}, 0.04f, kFrame,
        kWoodDark);
    list.StrokeLine({-h.x + kFrame, -h.y + kFrame}, {h.x - kFrame, h.y - kFrame}, kFrame * 0.9f,
                    kWoodDark);
    for (float sx : {-1.0f, 1.0f}) {
        for (float sy : {-1.0f, 1.0f})
            list.FillCircle({sx * (h.x - kFrame / 2), sy * (h.y - kFrame / 2)}, 0.035f, kNail);
    }
    // Outlined last because the frame runs right up to the edge and would cover ink drawn earlier.
    art::Outline(list, art::RoundedRectPoints({-h.x, -h.y, m_size.x, m_size.y}, 0.06f));
}

}  // namespace bopli
