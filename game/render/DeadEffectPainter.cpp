/*
 * Paints a burst of smoke and stars from progress t alone. The smoke is one set of puffs drawn in
 * three layers, and the stars go on top, flying further out than the smoke.
 */
#include "game/render/DeadEffectPainter.h"

#include <cmath>

#include "engine/tween/Ease.h"
#include "game/render/ArtStyle.h"

namespace bopli {

namespace {
constexpr Color kDeadEffectSmoke = Color::Hex(0xF1ECFA);
constexpr Color kSmokeShade = Color::Hex(0xC9BEE0);
constexpr int kPuffs = 7;
}  // namespace

DeadEffectPainter::DeadEffectPainter() : EffectPainter(0.8f, {-1.5f, -1.5f, 3, 3}) {}

void DeadEffectPainter::PaintAt(DrawList& list, float t) {
    const float out = Evaluate(Ease::OutCubic, t);
    // The clamp holds full opacity until t = 0.375, then lets it fall to 0 at t = 1.
    const float fade = Clamp01((1 - t) * 1.6f);
    if (t < 0.25f)
        list.FillCircle({}, 0.3f + 0.8f * t, art::kWhite.WithAlpha(0.9f * (1 - t / 0.25f)));
    // Finishing each layer over all puffs before the next keeps ink rims from showing inside the
    // cloud.
    for (int layer = 0; layer < 3; ++layer) {  // ink rim, shade, light
        for (int i = 0; i < kPuffs; ++i) {
            // The hash depends only on the puff's index, so each layer finds a puff at the same
            // angle. Its seeds have to stay the same across layers, or rim and fill would drift
            // apart.
            const float a = (360.0f * i / kPuffs + 17 * art::Hash(i, 21)) * kDegToRad;
            const float distance = (i % 2 ? 0.05f : 0.12f) + (i % 2 ? 0.25f : 0.55f) * out;
            const float size = (0.3f + 0.1f * art::Hash(i, 23)) * (1 - 0.6f * t);
            const Vector2 at = Vector2{std::cos(a), std::sin(a)} * distance + Vector2{0, 0.25f * t};
            if (layer == 0)
                list.FillCircle(at, size + art::kOutline / 2, art::kInk.WithAlpha(0.8f * fade));
            else if (layer == 1)
                list.FillCircle(at, size - art::kOutline / 2, kSmokeShade.WithAlpha(fade));
            else
                list.FillCircle(at + Vector2{-0.03f, 0.04f}, size * 0.75f,
                                kDeadEffectSmoke.WithAlpha(fade));
        }
    }
    for (int i = 0; i < 5; ++i) {
        // Five stars 72 degrees apart circle by 120 degrees over the effect while moving from 0.3
        // out to 1.2.
        const float a = (90 + 72 * i + 120 * t) * kDegToRad;
        const Vector2 at = Vector2{std::cos(a), std::sin(a)} * (0.3f + 0.9f * out);
        const auto star = art::StarPoints(at, 0.11f * fade, 0.05f * fade, 5, 200 * t);
        list.FillPolygon(star, art::kGold.WithAlpha(fade));
    }
}

}  // namespace bopli
