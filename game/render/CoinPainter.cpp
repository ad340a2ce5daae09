/*
 * Fakes a turning solid coin with flat shapes. The cosine of the turn angle gives the width of the
 * face, and the matching sine gives the visible thickness, drawn as a back disc, a strip and a
 * front disc. The emblem and gloss are squeezed by the same face width so that they appear to lie
 * on the metal.
 */
#include "game/render/CoinPainter.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/render/AnimationPose.h"
#include "game/render/ArtStyle.h"
#include "game/render/SortingLayers.h"

namespace bopli {

namespace {
constexpr float kThickness = 0.07f;
}  // namespace

CoinPainter::CoinPainter() {
    SetSorting(SortingLayers::Objects, 10);
    const float reach = kRadius + 0.15f;
    SetLocalBounds({-reach, -reach, 2 * reach, 2 * reach});
}

void CoinPainter::Paint(DrawList& list, const RenderContext&) {
    const AnimationPose pose = AnimationPose::Of(gameObject());
    if (!pose.shown)
        return;
    // The x position shifts the phase, so coins in a row do not turn in step: one unit apart is
    // 0.23 of time, or about 0.14 of a turn.
    const float time = pose.trackTime + transform().position().x * 0.23f;
    const float turn = 2 * kPi * kTurnsPerSecond * time;
    const float width = std::cos(turn);
    // The lower limit keeps the face from collapsing to zero width when the coin is edge-on.
    const float face = std::max(std::fabs(width), 0.04f);
    const float side = width >= 0 ? 1.0f : -1.0f;
    // The edge shows as much as the face has turned away.
    const float edge = kThickness * std::sqrt(std::max(0.0f, 1 - width * width));
    const Vector2 rim{art::kOutline / 2, art::kOutline / 2};

    const Vector2 back{-side * edge / 2, 0}, front{side * edge / 2, 0};
    list.FillEllipse(back + art::kShadowOffset, {kRadius * face + edge / 2, kRadius}, art::kShadow);
    list.FillEllipse(back, Vector2{kRadius * face + edge / 2, kRadius} + rim, art::kInk);
    list.FillRect({-edge / 2, -kRadius, edge, 2 * kRadius}, art::kGoldDark);
    list.FillEllipse(back, {kRadius * face, kRadius - rim.y}, art::kGoldDark);
    art::Ellipse(list, front, {kRadius * face, kRadius}, art::kGold);

    // Uses the unsigned face width, so the emblem narrows but is never mirrored.
    list.PushTransform(Affine2::Translation(front) * Affine2::Scale({face, 1}));
    list.StrokeCircle({}, kRadius * 0.7f, 0.04f, art::Shade(art::kGoldDark, 0.1f));
    const auto emblem = art::StarPoints({}, kRadius * 0.42f, kRadius * 0.2f);
    list.FillPolygon(emblem, art::kGoldDark);
    list.PopTransform();
    if (face > 0.4f)
        art::Gloss(list, front + Vector2{-0.1f * face, 0.13f}, {0.06f * face, 0.04f}, 0.7f);
}

}  // namespace bopli
