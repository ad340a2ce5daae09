/*
 * Maps the centre of the target rect through the main camera to a world point each frame, keeping
 * the object's own z so its depth does not change.
 */
#include "game/ui/UiWorldAnchor.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera2D.h"
#include "engine/ui/RectTransform.h"

namespace bopli {

void UiWorldAnchor::LateUpdate() {
    Follow();
}

void UiWorldAnchor::Follow() {
    const Camera2D* camera = Camera2D::main();
    if (!camera || !target)
        return;
    const Rect r = target->screenRect();
    const Vector2 world = camera->ScreenToWorldPoint({r.x + r.width / 2, r.y + r.height / 2});
    transform().SetPosition({world.x, world.y, transform().position().z});
}

}  // namespace bopli
