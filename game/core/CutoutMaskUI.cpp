/*
 * Turns the hole's rect into one disc that drawing and hit testing share.
 */
#include "game/core/CutoutMaskUI.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace bopli {

CutoutMaskUI::Disc CutoutMaskUI::HoleIn(const Rect& drawRect) const {
    if (!hole)
        return {};
    // Back to this rect's own frame (y up), where the child is laid out.
    const Rect own{drawRect.x, -(drawRect.y + drawRect.height), drawRect.width, drawRect.height};
    // Example: a drawn rect with its top at 100 and a height of 50 has its lower edge at -150 with
    // y up.
    const Rect r = hole->RectIn(own);
    const Affine2 toOwn = hole->ToParent(own);
    const Vector2 center = toOwn.Apply({r.x + r.width / 2, r.y + r.height / 2});
    // The smaller side sets the radius, so the disc also fits a hole that is not square.
    const float radius = std::min(r.width, r.height) / 2 * toOwn.UniformScale();
    return {{center.x, -center.y}, radius};
}

void CutoutMaskUI::Populate(DrawList& list, const Rect& rect) {
    const Color color = drawColor();
    if (color.a <= 0)
        return;
    const Disc disc = HoleIn(rect);
    list.FillOutsideCircle(disc.center, disc.radius, color);
}

bool CutoutMaskUI::HitTest(Vector2 point, const Rect& rect) const {
    const Disc disc = HoleIn(rect);
    return Vector2::Distance(point, disc.center) > disc.radius;
}

}  // namespace bopli
