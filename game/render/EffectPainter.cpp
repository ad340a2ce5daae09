/*
 * Gives an effect its progress and calls PaintAt while it runs, taking the time from the object's
 * animation if that has a name and otherwise from the game seconds since OnEnable.
 */
#include "game/render/EffectPainter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/render/AnimationPose.h"
#include "game/render/SortingLayers.h"

namespace bopli {

EffectPainter::EffectPainter(float defaultSeconds, Rect bounds) : m_defaultSeconds(defaultSeconds) {
    SetSorting(SortingLayers::Effects, 0);
    SetLocalBounds(bounds);
}

void EffectPainter::OnEnable() {
    ShapeRenderer::OnEnable();
    m_enabledAt = Time::time();
}

float EffectPainter::progress() const {
    const AnimationPose pose = AnimationPose::Of(gameObject());
    if (!pose.name.empty())
        return pose.progress;
    return Clamp01((Time::time() - m_enabledAt) / m_defaultSeconds);
}

void EffectPainter::Paint(DrawList& list, const RenderContext&) {
    const float t = progress();
    // At progress 1 nothing is drawn, so a finished effect disappears even while its object stays.
    if (t < 1 && AnimationPose::Of(gameObject()).shown)
        PaintAt(list, t);
}

}  // namespace bopli
