/*
 * Draws a star from stacked shapes: three faint glow circles, a rounded golden star with a smaller
 * shine, a face and a sparkle. One sine wave taken from the pose's track time and the object's x
 * drives both the pulse and the sparkle. Shapes are laid out for kRadius and stretched to m_radius
 * by the outer transform.
 */
#include "game/render/StarPainter.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/render/AnimationPose.h"
#include "game/render/ArtStyle.h"
#include "game/render/SortingLayers.h"

namespace bopli {

namespace {
constexpr float kPulsePeriod = 1.4f;
constexpr float kPulse = 0.07f;
}  // namespace

StarPainter::StarPainter() {
    SetSorting(SortingLayers::Objects, 10);
    RefreshBounds();
}

void StarPainter::Start() {
    // Measures again because m_radius may no longer be the default the constructor saw.
    RefreshBounds();
}

void StarPainter::RefreshBounds() {
    // The widest glow reaches 1.36 radii, about 1.46 at the peak of the pulse, so 1.6 leaves room.
    const float reach = m_radius * 1.6f;
    SetLocalBounds({-reach, -reach, 2 * reach, 2 * reach});
}

void StarPainter::Fields(FieldVisitor& v) {
    ShapeRenderer::Fields(v);
    v.Field("m_radius", m_radius);
}

void StarPainter::Paint(DrawList& list, const RenderContext&) {
    const AnimationPose pose = AnimationPose::Of(gameObject());
    if (!pose.shown)
        return;
    // Neighbouring stars pulse out of step.
    const float time = pose.trackTime + transform().position().x * 0.37f;
    const float wave = std::sin(2 * kPi * time / kPulsePeriod);
    const float scale = 1 + kPulse * wave;
    list.PushTransform(Affine2::Scale({m_radius / kRadius, m_radius / kRadius}));

    // Largest first; the overlapping alphas build up towards the centre.
    for (int i = 3; i >= 1; --i)
        list.FillCircle({}, kRadius * (0.7f + 0.22f * i) * scale, art::kGoldLight.WithAlpha(0.12f));
    list.PushTransform(Affine2::Scale({scale, scale}));
    const auto star = art::RoundCorners(art::StarPoints({}, kRadius, kRadius * 0.55f), 0.07f);
    art::Shape(list, star, art::kGold);
    const auto shine =
        art::RoundCorners(art::StarPoints({-0.03f, 0.04f}, kRadius * 0.55f, kRadius * 0.3f), 0.04f);
    list.FillPolygon(shine, art::kGoldLight.WithAlpha(0.7f));
    art::Gloss(list, {-0.1f, 0.15f}, {0.07f, 0.045f}, 0.7f);
    // A tiny happy face.
    for (float side : {-1.0f, 1.0f})
        list.FillEllipse({side * 0.09f, 0.0f}, {0.028f, 0.045f}, art::kInk);
    list.StrokeArc({0, -0.04f}, 0.06f, 220, 100, 0.03f, art::kInk, LineCap::Round);
    list.PopTransform();
    // Outside the pulse transform, so it keeps its place; its size falls to zero at the wave's low
    // point.
    art::Sparkle(list, {kRadius * 0.85f, kRadius * 0.8f}, 0.13f * (0.5f + 0.5f * wave),
                 art::kWhite);
    list.PopTransform();
}

}  // namespace bopli
