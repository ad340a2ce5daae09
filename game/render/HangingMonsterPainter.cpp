/*
 * Draws the spider and its thread in the anchor's space, following the position of m_monster.
 * Start stretches the bounds over the range of travel; PaintBody then draws the thread down from
 * the origin and moves to the monster for legs, body and face. Without the component or its
 * monster, nothing is drawn.
 */
#include "game/render/HangingMonsterPainter.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/objects/LineSprite.h"
#include "game/objects/ObjectMonsterMoveUpDown.h"
#include "game/render/ArtStyle.h"

namespace bopli {

namespace {
constexpr Color kBody = Color::Hex(0x9B59D0);
constexpr Color kSilk{1, 1, 1, 0.85f};
}  // namespace

HangingMonsterPainter::HangingMonsterPainter() : MonsterPainter({-1, -2.5f, 2, 3}) {}

void HangingMonsterPainter::Start() {
    // A range of 4 gives bounds from y -6.5 to 0.5, so a spider 4 below the anchor still fits.
    if (const auto* hanging = gameObject().GetComponent<ObjectMonsterMoveUpDown>())
        SetLocalBounds({-1, -hanging->m_range - 2.5f, 2, hanging->m_range + 3});
}

void HangingMonsterPainter::PaintBody(DrawList& list, const Look& look) {
    const auto* hanging = gameObject().GetComponent<ObjectMonsterMoveUpDown>();
    if (!hanging || !hanging->m_monster)
        return;
    const Vector2 at = hanging->m_monster->transform().localPosition().xy();
    // Without a line, the spider's own depth is used: at y -3 the thread is 3 long.
    const float thread = hanging->m_line ? hanging->m_line->size.y : -at.y;
    list.StrokeLine({0, 0}, {0, -thread}, 0.04f, kSilk);
    list.FillCircle({0, 0}, 0.08f, art::kInk);
    const float wriggle = std::sin(look.pose.trackTime * 9);
    list.PushTransform(Affine2::Translation(at));
    for (int i = 0; i < 4; ++i) {
        for (float side : {-1.0f, 1.0f}) {
            // The base angles are -40, -15, 10 and 35 degrees. The side's sign makes left and
            // right legs swing in opposite phase.
            const float a = (-40 + 25 * i + 8 * wriggle * side) * kDegToRad;
            const Vector2 knee{side * 0.48f * std::cos(a), 0.3f * std::sin(a) + 0.12f};
            const Vector2 leg[] = {{side * 0.2f, 0}, knee, knee + Vector2{side * 0.16f, -0.3f}};
            art::Tube(list, leg, 0.06f, art::Shade(kBody, 0.3f));
        }
    }
    art::Circle(list, {0, 0}, 0.42f, kBody, true);
    art::Gloss(list, {-0.14f, 0.18f}, {0.1f, 0.05f});
    MonsterFace face = look.face;
    face.gaze = {0, -0.7f};
    face.Draw(list, {0, -0.02f}, 0.34f);
    list.PopTransform();
}

}  // namespace bopli
