#include "game/render/DustEffectPainter.h"

#include "engine/tween/Ease.h"
#include "game/render/ArtStyle.h"
#include "game/render/SortingLayers.h"

namespace bopli {

namespace {
constexpr Color kDust = Color::Hex(0xF6E7C8);
constexpr Color kDustShade = Color::Hex(0xD8C29A);
// The player puts the puff 0.15 below the centre of a ball of radius 0.5 on the ground: the
// ground is this far below the puff.
constexpr float kDustEffectGround = -0.33f;
}  // namespace

DustEffectPainter::DustEffectPainter() : EffectPainter(0.3f, {-0.8f, -0.55f, 1.6f, 0.6f}) {
    // Behind the ball, so that the puffs roll out from under it.
    SetSorting(SortingLayers::Player, -1);
}

void DustEffectPainter::PaintAt(DrawList& list, float t) {
    const float out = Evaluate(Ease::OutQuad, t);
    const float fade = 1 - t;
    for (float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < 3; ++i) {
            const Vector2 at{side * (0.12f + (0.22f + 0.14f * i) * out),
                             kDustEffectGround + (0.05f + 0.05f * i) * out};
            const float size = (0.12f - 0.025f * i) * (1 - 0.5f * t);
            list.FillCircle(at, size + art::kOutline / 2, kDustShade.WithAlpha(0.9f * fade));
            list.FillCircle(at + Vector2{-0.01f, 0.015f}, size - art::kOutline / 3,
                            kDust.WithAlpha(fade));
        }
    }
}

}  // namespace bopli
