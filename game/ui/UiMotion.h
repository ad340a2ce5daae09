#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace bopli {

class GameObject;

namespace ui {
class RectTransform;
}

// Placing and moving interface rects by output pixels and anchored positions.
namespace UiMotion {

ui::RectTransform* RectOf(GameObject* object);
// The centre of a rect in output pixels.
Vector2 ScreenCentre(const ui::RectTransform& rt);
// The anchored position that puts the rect's pivot on an output pixel.
Vector2 AnchoredAt(const ui::RectTransform& rt, Vector2 pixel);
// Moves a rect so that its pivot lies on an output pixel.
void PlaceAt(ui::RectTransform& rt, Vector2 pixel);

// Tweens one coordinate, or both, of a rect's anchored position; the tween targets the rect
// and dies with its object.
Tween MoveAnchored(ui::RectTransform& rt, float Vector2::*axis, float end, float duration);
Tween MoveAnchored(ui::RectTransform& rt, Vector2 end, float duration);

// A notice resting at `rest` drops by `drop`, stays `showSeconds` and goes back up, then
// hides; an earlier slide of it stops first.
void SlideNotice(GameObject& notice, Vector2 rest, float drop, float moveSeconds,
                 float showSeconds);

}  // namespace UiMotion

}  // namespace bopli
