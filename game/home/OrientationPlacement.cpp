/*
 * Moves a rect to the position matching the screen's shape, measured afresh each frame, so that a
 * rotation takes effect.
 */
#include "game/home/OrientationPlacement.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace bopli {

bool OrientationPlacement::IsPortrait() {
    const Vector2 screen = ui::Canvas::ScreenSize();
    // A square screen counts as landscape.
    return screen.y > screen.x;
}

void OrientationPlacement::Apply() {
    ui::RectTransform::Of(gameObject()).anchoredPosition = IsPortrait() ? portrait : landscape;
}

}  // namespace bopli
