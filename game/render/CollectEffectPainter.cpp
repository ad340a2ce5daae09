/*
 * Paints the burst for a collected item as a function of progress t alone. The flash ends early,
 * while the ring and twinkles spread on an eased curve and fade out by t = 1.
 */
#include "game/render/CollectEffectPainter.h"

#include <cmath>

#include "engine/tween/Ease.h"
#include "game/render/ArtStyle.h"

namespace bopli {

CollectEffectPainter::CollectEffectPainter() : EffectPainter(0.5f, {-1.2f, -1.2f, 2.4f, 2.4f}) {}

void CollectEffectPainter::PaintAt(DrawList& list, float t) {
    const float out = Evaluate(Ease::OutCubic, t);
    const float fade = 1 - t;
    if (t < 0.35f)
        list.FillCircle({}, 0.2f + 0.5f * t, art::kWhite.WithAlpha(0.8f * (1 - t / 0.35f)));
    list.StrokeCircle({}, 0.2f + 0.65f * out, 0.12f * fade, art::kGoldLight.WithAlpha(fade));
    for (int i = 0; i < 8; ++i) {
        const float a = (22.5f + 45 * i) * kDegToRad;
        // Even twinkles travel out to 1.0 and odd ones to 0.8, giving two staggered rings.
        const float distance = 0.25f + (i % 2 ? 0.55f : 0.75f) * out;
        const Vector2 at = Vector2{std::cos(a), std::sin(a)} * distance;
        // Size shrinks from the start, but opacity holds at full until t = 1/3, because fade * 1.5
        // is clamped to 1.
        art::Sparkle(list, at, (i % 2 ? 0.12f : 0.17f) * fade,
                     (i % 2 ? art::kWhite : art::kGold).WithAlpha(Clamp01(fade * 1.5f)));
    }
}

}  // namespace bopli
