/*
 * Converts between output pixels and anchored positions, and builds tweens on the latter. PlaceAt
 * applies what AnchoredAt works out, and SlideNotice chains two single-axis moves around a pause.
 * The tweens carry the rect as their target, which is how a later slide finds and stops an earlier
 * one.
 */
#include "game/ui/UiMotion.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace bopli::UiMotion {

ui::RectTransform* RectOf(GameObject* object) {
    return object ? &ui::RectTransform::Of(*object) : nullptr;
}

Vector2 ScreenCentre(const ui::RectTransform& rt) {
    const Rect r = rt.screenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
}

Vector2 AnchoredAt(const ui::RectTransform& rt, Vector2 pixel) {
    const Transform* parent = rt.transform().parent();
    const ui::RectFrame frame =
        parent ? ui::RectTransform::FrameOf(parent->gameObject()) : ui::RectFrame{};
    // Both points are in the parent's units: where the pivot should be and where it is now. Adding
    // their difference works for any anchors: from (100, 50) to (130, 40) shifts the anchored
    // position by (30, -10).
    const Vector2 wanted = frame.toScreen.Inverse().Apply(pixel);
    const Vector2 now = rt.ToParent(frame.rect).Apply({0, 0});
    return rt.anchoredPosition + (wanted - now);
}

void PlaceAt(ui::RectTransform& rt, Vector2 pixel) {
    rt.anchoredPosition = AnchoredAt(rt, pixel);
}

// Reads and writes just the chosen coordinate, so the other one can be changed by something else
// meanwhile. The lambdas hold rt by reference, which is why the tween is linked to the object's
// lifetime.
Tween MoveAnchored(ui::RectTransform& rt, float Vector2::*axis, float end, float duration) {
    return Tweens::To([&rt, axis] { return rt.anchoredPosition.*axis; },
                      [&rt, axis](float v) { rt.anchoredPosition.*axis = v; }, end, duration)
        .SetTarget(&rt)
        .SetLink(rt.gameObject());
}

Tween MoveAnchored(ui::RectTransform& rt, Vector2 end, float duration) {
    return Tweens::To([&rt] { return rt.anchoredPosition; },
                      [&rt](Vector2 v) { rt.anchoredPosition = v; }, end, duration)
        .SetTarget(&rt)
        .SetLink(rt.gameObject());
}

void SlideNotice(GameObject& notice, Vector2 rest, float drop, float moveSeconds,
                 float showSeconds) {
    ui::RectTransform& rt = ui::RectTransform::Of(notice);
    Engine::Current().System<TweenManager>().Kill(&rt);
    // A stopped slide may have left the notice halfway, so it starts again from rest.
    rt.anchoredPosition = rest;
    notice.SetActive(true);
    Tweens::NewSequence()
        .Append(MoveAnchored(rt, &Vector2::y, rest.y - drop, moveSeconds))
        .AppendInterval(showSeconds)
        .Append(MoveAnchored(rt, &Vector2::y, rest.y, moveSeconds))
        .AppendCallback([object = &notice] { object->SetActive(false); })
        .SetTarget(&rt)
        .SetLink(notice);
}

}  // namespace bopli::UiMotion
