/*
 * Picks the canvas scale mode from the current orientation on each call, so a rotated or resized
 * screen is followed; an object without a canvas is left alone.
 */
#include "game/home/OrientationCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/home/OrientationPlacement.h"

namespace bopli {

void OrientationCanvas::Apply() {
    if (auto* canvas = gameObject().GetComponent<ui::Canvas>()) {
        canvas->scaleMode = OrientationPlacement::IsPortrait()
                                ? ui::CanvasScaleMode::MatchWidthOrHeight
                                : ui::CanvasScaleMode::ScaleToFit;
        canvas->matchWidthOrHeight = 0.5f;
    }
}

}  // namespace bopli
