/*
 * Fills everything outside a disc; the hit test ignores colour, so even a transparent one can
 * catch the pointer there.
 */
#include "engine/ui/CutoutMask.h"

namespace bopli::ui {

void CutoutMask::Populate(DrawList& list, const Rect&) {
    const Color color = drawColor();
    if (color.a > 0)
        list.FillOutsideCircle(DrawCenter(), radius, color);
}

bool CutoutMask::HitTest(Vector2 point, const Rect&) const {
    return Vector2::Distance(point, DrawCenter()) > radius;
}

}  // namespace bopli::ui
