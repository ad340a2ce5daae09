/*
 * Draws one frame of the burst from the animation's progress alone, keeping no clock of its own.
 * Without an animation or a current entry on track 0 it draws nothing.
 */
#include "game/ui/HudBurst.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonAnimation.h"

namespace bopli {

void HudBurst::Populate(DrawList& list, const Rect& rect) {
    const auto entry = animation ? animation->state().GetCurrent(0) : nullptr;
    if (!entry)
        return;
    const float t = Clamp01(entry->normalizedTime());
    const Vector2 center{rect.x + rect.width / 2, rect.y + rect.height / 2};
    const float reach = std::min(rect.width, rect.height) / 2;
    Color tone = drawColor();
    tone.a *= 1 - t;
    if (tone.a <= 0)
        return;
    // Fast at first, slow at the end: at t = 0.5 the sparks are already 0.75 of the way out, while
    // size and alpha shrink evenly.
    const float ease = 1 - (1 - t) * (1 - t);
    list.StrokeCircle(center, reach * (0.3f + 0.7f * ease), reach * 0.12f * (1 - t), tone);
    for (int i = 0; i < sparks; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(sparks);
        const Vector2 direction{std::cos(angle), std::sin(angle)};
        list.FillCircle(center + direction * (reach * ease), reach * 0.1f * (1 - t), tone);
    }
}

}  // namespace bopli
