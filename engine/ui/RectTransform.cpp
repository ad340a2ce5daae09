/*
 * Resolves anchors, pivot and size into rects and maps them to output pixels. FrameOf climbs from
 * an object to its Canvas or to the root, then builds the frames on the way back: RectIn gives the
 * rect around its own pivot and ToParent maps that frame into the parent's. The screen queries go
 * through FrameOf and store nothing, so a changed ancestor shows in the next call, at the cost of
 * a walk up the hierarchy.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/RectMath.h"
#include "engine/ui/Canvas.h"

namespace bopli::ui {

namespace {
Vector2 Scale(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
}  // namespace

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* rt = object.GetComponent<RectTransform>())
        return *rt;
    return object.AddComponent<RectTransform>();
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition - Scale(sizeDelta, pivot);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition + Scale(sizeDelta, Vector2{1, 1} - pivot);
}

// The size comes first because the position is derived from it. With pivot {0.5, 0.5}, min {40,
// 40} and max {-40, -40} give sizeDelta {-80, -80} and anchoredPosition {0, 0}. The pivot in force
// now is used, so set it before the offsets.
void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    sizeDelta = max - min;
    anchoredPosition = min + Scale(sizeDelta, pivot);
}

Rect RectTransform::RectIn(const Rect& parent) const {
    const Vector2 span = Scale(anchorMax - anchorMin, {parent.width, parent.height});
    // A negative sizeDelta insets a stretched rect: a span of 200 with -80 leaves 120. An inset
    // larger than the span gives an empty rect, not a negative width.
    const float width = std::max(0.0f, span.x + sizeDelta.x);
    const float height = std::max(0.0f, span.y + sizeDelta.y);
    return {-pivot.x * width, -pivot.y * height, width, height};
}

Vector2 RectTransform::PivotIn(const Rect& parent) const {
    const Vector2 size{parent.width, parent.height};
    const Vector2 low = Vector2{parent.x, parent.y} + Scale(anchorMin, size);
    const Vector2 high = Vector2{parent.x, parent.y} + Scale(anchorMax, size);
    return low + Scale(high - low, pivot) + anchoredPosition;
}

Affine2 RectTransform::ToParent(const Rect& parentRect) const {
    const Transform& t = transform();
    return Affine2::TRS(PivotIn(parentRect), t.localRotation(), t.localScale().xy());
}

RectFrame RectTransform::FrameIn(const RectFrame& parent) const {
    return {RectIn(parent.rect), parent.toScreen * ToParent(parent.rect)};
}

// A Canvas ends the climb, so its own RectTransform and its parents have no effect on the result.
RectFrame RectTransform::FrameOf(const GameObject& object) {
    if (const auto* canvas = object.GetComponent<Canvas>())
        return canvas->RootFrame(Canvas::ScreenSize());
    const Transform* parent = object.transform().parent();
    const RectFrame outer = parent ? FrameOf(parent->gameObject()) : RectFrame{};
    if (const auto* rt = object.GetComponent<RectTransform>())
        return rt->FrameIn(outer);
    return outer;
}

Rect RectTransform::rect() const {
    return FrameOf(gameObject()).rect;
}

Affine2 RectTransform::LocalToScreen() const {
    return FrameOf(gameObject()).toScreen;
}

Rect RectTransform::screenRect() const {
    const RectFrame frame = FrameOf(gameObject());
    return TransformBounds(frame.toScreen, frame.rect);
}

Vector2 RectTransform::ScreenToLocalPoint(Vector2 pixel) const {
    return LocalToScreen().Inverse().Apply(pixel);
}

// The pixel is taken back into the rect's own frame, so a rotated rect is tested exactly and not
// by its screen bounds.
bool RectTransform::ContainsScreenPoint(Vector2 pixel) const {
    const RectFrame frame = FrameOf(gameObject());
    return Contains(frame.rect, frame.toScreen.Inverse().Apply(pixel));
}

}  // namespace bopli::ui
