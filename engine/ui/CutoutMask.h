#pragma once

#include "engine/ui/Graphic.h"

namespace bopli::ui {

// Covers the whole screen (or the clip of an enclosing Mask) in its colour except for a disc:
// the iris of a scene transition. The centre is a point of the object's rect frame (canvas
// units, y up, origin at the pivot; RectTransform::ScreenToLocalPoint converts pixels); the
// pointer passes through the hole only.
//   iris.center = iris.rectTransform().ScreenToLocalPoint(ballOnScreen);
//   iris.radius = Lerp(0.0f, 1500.0f, t);
class CutoutMask : public Graphic {
public:
    Vector2 center;
    float radius = 0;

    CutoutMask() { color = Color::Black(); }

    void Populate(DrawList& list, const Rect& rect) override;
    bool HitTest(Vector2 point, const Rect& rect) const override;

private:
    // The centre in the drawing frame (y down).
    Vector2 DrawCenter() const { return {center.x, -center.y}; }
};

}  // namespace bopli::ui
