#include "game/render/DustEffectPainter.h"

#include "engine/tween/Ease.h"
#include "game/render/ArtStyle.h"

namespace bopli {

namespace {
constexpr Color kDust = Color::Hex(0xF6E7C8);
constexpr Color kDustShade = Color::Hex(0xD8C29A);
}  // namespace

DustEffectPainter::DustEffectPainter() : EffectPainter(0.3f, {-0.8f, -0.2f, 1.6f, 0.6f}) {}

void DustEffectPainter::PaintAt(DrawList& list, float t) {
    const float out = Evaluate(Ease::OutQuad, t);
    const float fade = 1 - t;
    for (float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < 3; ++i) {
            const Vector2 at{side * (0.12f + (0.22f + 0.14f * i) * out),
                             0.04f + (0.05f + 0.05f * i) * out};
            const float size = (0.12f - 0.025f * i) * (1 - 0.5f * t);
            list.FillCircle(at, size + art::kOutline / 2, kDustShade.WithAlpha(0.9f * fade));
            list.FillCircle(at + Vector2{-0.01f, 0.015f}, size - art::kOutline / 3,
                            kDust.WithAlpha(fade));
        }
    }
}

}  // namespace bopli
