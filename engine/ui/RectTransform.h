#pragma once

#include "engine/core/Affine2.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace bopli::ui {

// A rect in a frame of canvas units (y up) and the map from that frame to output pixels.
struct RectFrame {
    Rect rect{0, 0, 0, 0};
    Affine2 toScreen;
};

// A rect placed in its parent's rect: the rect of the parent object's RectTransform, or the
// whole screen for a Canvas (an object without a RectTransform passes its parent's rect on).
// Values are in canvas units with y up; anchors and pivot are fractions of the parent's rect
// and of this rect, (0, 0) being the bottom left corner. The anchors give a reference area in
// the parent (a point when min == max); sizeDelta is the size beyond it and anchoredPosition
// places the pivot from the point of that area the pivot names. The object's Transform adds
// its local rotation and scale about the pivot (its position is not used).
//   rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};        // bottom-left corner
//   rt.anchoredPosition = {20, 20}; rt.sizeDelta = {120, 120};
//   panel.SetAnchors({0, 0}, {1, 1}); panel.SetOffsets({40, 40}, {-40, -40});  // stretched
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    // The object's RectTransform, added when it has none.
    static RectTransform& Of(GameObject& object);

    void SetAnchors(Vector2 min, Vector2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    // Corners relative to the anchors' corners: bottom left, top right.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsets(Vector2 min, Vector2 max);

    // This rect in its own frame (origin at the pivot), for the parent's rect in its frame.
    Rect RectIn(const Rect& parentRect) const;
    // Maps this frame into the parent's.
    Affine2 ToParent(const Rect& parentRect) const;

    // The frame an object's content is laid out in: its RectTransform's, a Canvas's screen,
    // or else its parent's.
    static RectFrame FrameOf(const GameObject& object);
    // The frame of this rect inside the parent's frame.
    RectFrame FrameIn(const RectFrame& parent) const;

    // Computed from the hierarchy and the current screen size.
    Rect rect() const;
    // This frame to output pixels (origin at the top left, y down).
    Affine2 LocalToScreen() const;
    // The bounds of the rect in output pixels.
    Rect screenRect() const;
    Vector2 ScreenToLocalPoint(Vector2 pixel) const;
    bool ContainsScreenPoint(Vector2 pixel) const;

private:
    Vector2 PivotIn(const Rect& parentRect) const;
};

// Whether a point lies in a rect, edges included.
inline bool Contains(const Rect& r, Vector2 p) {
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

}  // namespace bopli::ui
