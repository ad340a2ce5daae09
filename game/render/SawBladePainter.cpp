/*
 * Draws a spinning saw blade whose angle comes straight from the game clock, so blades turn in
 * step and keep no state.
 */
#include "game/render/SawBladePainter.h"

#include "engine/core/Time.h"
#include "game/render/ArtStyle.h"
#include "game/render/SortingLayers.h"

namespace bopli {

namespace {
constexpr float kSawBladeRadius = 0.7f;
constexpr float kTurnsPerSecond = 2.5f;
}  // namespace

SawBladePainter::SawBladePainter() {
    SetSorting(SortingLayers::Objects, 25);
    SetLocalBounds({-1, -1, 2, 2});
}

void SawBladePainter::Paint(DrawList& list, const RenderContext&) {
    // Negative degrees turn clockwise: 900 a second, so -90 after 0.1 s.
    const float spin = -360 * kTurnsPerSecond * Time::time();
    const auto teeth = art::StarPoints({}, kSawBladeRadius, kSawBladeRadius * 0.8f, 16, spin);
    art::Shape(list, teeth, art::kSteel, true);
    // The teeth took the spin through their points; the disc and its marks take the same angle
    // from this transform, so both turn as one.
    list.PushTransform(Affine2::TRS({}, spin, {1, 1}));
    list.FillCircle({}, kSawBladeRadius * 0.62f, art::Shade(art::kSteel, 0.15f));
    for (int i = 0; i < 3; ++i) {
        list.PushTransform(Affine2::TRS({}, 120.0f * i, {1, 1}));
        list.FillEllipse({kSawBladeRadius * 0.35f, 0}, {0.09f, 0.05f},
                         art::Shade(art::kSteel, 0.35f));
        list.PopTransform();
    }
    list.PopTransform();
    // Outside the spin, so that the gloss stays at the upper left like a fixed light.
    art::Circle(list, {}, 0.14f, art::kRed);
    art::Gloss(list, {-0.2f, 0.25f}, {0.16f, 0.06f}, 0.5f);
}

}  // namespace bopli
