/*
 * Paints the body of a walking monster: a shadow and two feet first, then a belly, shell and face
 * that mirror with the walking direction. A single sine of the track time moves the feet and
 * stretches the body.
 */
#include "game/render/WalkerPainter.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/objects/ObjectMonsterMoveFlat.h"
#include "game/render/ArtStyle.h"

namespace bopli {

namespace {
constexpr Color kShell = Color::Hex(0x4C8DF6);
constexpr Color kBelly = Color::Hex(0xBFE0FF);
constexpr Color kFeet = Color::Hex(0x2F4E9E);
}  // namespace

WalkerPainter::WalkerPainter() : MonsterPainter({-0.9f, -0.6f, 1.8f, 1.3f}) {}

void WalkerPainter::PaintBody(DrawList& list, const Look& look) {
    const auto* walker = gameObject().GetComponent<ObjectMonsterMoveFlat>();
    // Without the component, or with a direction of zero or more, it faces right.
    const float facing = walker && walker->m_direction < 0 ? -1.0f : 1.0f;
    const float step = std::sin(look.pose.trackTime * 2 * kPi / 0.5f);
    art::GroundShadow(list, {0, -0.42f}, {0.5f, 0.07f});
    for (float side : {-1.0f, 1.0f}) {
        // Only the foot whose side matches the sign of step rises: at step 0.5 the right foot
        // lifts 0.05 and the left stays down.
        const float lift = std::max(0.0f, side * step) * 0.1f;
        list.FillEllipse({side * 0.28f, -0.33f + lift}, {0.17f, 0.09f}, kFeet);
    }
    list.PushTransform(Affine2::Scale({facing, 1 + 0.03f * step}));
    const auto belly = art::RoundedRectPoints({-0.48f, -0.32f, 0.96f, 0.5f}, 0.22f, 5);
    art::Shape(list, belly, kBelly, true);
    const auto shell = art::RoundedRectPoints({-0.5f, -0.02f, 1.0f, 0.42f}, 0.2f, 5);
    art::Shape(list, shell, kShell, false);
    for (float x : {-0.22f, 0.12f})
        list.FillCircle({x, 0.24f}, 0.06f, art::Shade(kShell, -0.35f));
    art::Gloss(list, {-0.2f, 0.3f}, {0.14f, 0.04f});
    MonsterFace face = look.face;
    // The gaze is set on a copy, since look is const; the mirroring turns it forwards in both
    // directions.
    face.gaze = {0.8f, 0};
    face.Draw(list, {0.22f, -0.12f}, 0.26f);
    list.PopTransform();
}

}  // namespace bopli
