/*
 * Draws a whole mace from its anchor, reading the body and line positions from ObjectMace at each
 * Paint. Both are local positions used directly as drawing coordinates, which holds while they are
 * direct children of the mace. Without a body nothing is drawn, not even the plate.
 */
#include "game/render/MacePainter.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/objects/LineSprite.h"
#include "game/objects/ObjectMace.h"
#include "game/render/ArtStyle.h"
#include "game/render/MonsterFace.h"
#include "game/render/SortingLayers.h"

namespace bopli {

namespace {
constexpr Color kIron = Color::Hex(0x7D8597);
constexpr Color kLink = Color::Hex(0xA9B1C2);
constexpr float kLinkLength = 0.22f;
constexpr float kMaceHeadRadius = 0.5f;

void DrawChain(DrawList& list, float from, float to) {
    for (float y = from; y > to; y -= kLinkLength) {
        // Cuts the last link at the end of the chain: from 0 to -0.5 the links are 0.22, 0.22 and
        // 0.06 high.
        const float bottom = std::max(to, y - kLinkLength);
        list.StrokeRoundedRect({-0.06f, bottom, 0.12f, y - bottom}, 0.05f, 0.07f, art::kInk);
        list.StrokeRoundedRect({-0.06f, bottom, 0.12f, y - bottom}, 0.05f, 0.035f, kLink);
    }
}
}  // namespace

MacePainter::MacePainter() {
    SetSorting(SortingLayers::Objects, 40);
}

void MacePainter::Paint(DrawList& list, const RenderContext&) {
    const auto* mace = gameObject().GetComponent<ObjectMace>();
    if (!mace || !mace->m_body)
        return;
    const Vector2 head = mace->m_body->transform().localPosition().xy();
    const Vector2 rest = mace->m_line ? mace->m_line->transform().localPosition().xy() : head;
    const float chain = mace->m_line ? mace->m_line->size.y : 0;
    // The chain ends one head diameter above the bottom of the line: with the line at -2 and 3
    // long, that is -5 + 1 = -4. Without a line it ends at the top of the head.
    DrawChain(list, 0, rest.y - chain + 2 * kMaceHeadRadius);
    const auto plate = art::RoundedRectPoints({-0.4f, -0.05f, 0.8f, 0.22f}, 0.06f, 3);
    art::Shape(list, plate, kIron, false);
    for (float x : {-0.26f, 0.26f})
        list.FillCircle({x, 0.06f}, 0.045f, art::kInk);

    const Vector2 centre = head + Vector2{0, kMaceHeadRadius};
    const auto spikes =
        art::StarPoints(centre, kMaceHeadRadius * 1.35f, kMaceHeadRadius * 0.85f, 10);
    // The notches between spikes lie at 0.425, inside the 0.5 disc drawn next, so only the tips,
    // out to 0.675, show around it.
    art::Shape(list, spikes, art::kSteel, true);
    art::Circle(list, centre, kMaceHeadRadius, kIron);
    art::Gloss(list, centre + Vector2{-0.16f, 0.18f}, {0.12f, 0.06f});
    MonsterFace face;
    face.blink = MonsterFace::BlinkAt(Time::time(), transform().position().x);
    face.gaze = {0, -0.8f};
    face.Draw(list, centre, 0.4f);
}

}  // namespace bopli
