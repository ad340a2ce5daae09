/*
 * Measures the HUD by building it in a throwaway scene and walking its object tree. HudTopBand
 * gets the root frame from the canvas for the given screen size; Deepest lays out each object
 * within its parent's frame and returns the largest bottom edge that passes the column and height
 * tests.
 */
#include "game/gameplay/HudTopBand.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/RectMath.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/GamePlayHud.h"

namespace bopli {

namespace {

struct BandColumns {
    Vector2 screen;
    float left, right;
};

// The deepest bottom edge below the object, its frame laid out in `frame`.
float Deepest(const GameObject& object, const ui::RectFrame& outer, const BandColumns& columns) {
    // An inactive object hides its whole subtree, so the walk stops here.
    if (!object.activeSelf())
        return 0;
    const auto* rect = object.GetComponent<ui::RectTransform>();
    const ui::RectFrame frame = rect ? rect->FrameIn(outer) : outer;
    float deepest = 0;
    if (const auto* graphic = object.GetComponent<ui::Graphic>(); graphic && graphic->enabled()) {
        const Rect r = TransformBounds(frame.toScreen, frame.rect);
        // Touching edges do not count: with columns 100 to 200, a picture spanning 40 to 100 is
        // left out.
        const bool over = r.x < columns.right && r.x + r.width > columns.left;
        // A graphic whose bottom lies past the middle is dropped whole, not clipped.
        const bool high = r.y + r.height <= columns.screen.y / 2 && r.y + r.height > 0;
        if (over && high)
            deepest = r.y + r.height;
    }
    for (const Transform* child : object.transform().children())
        deepest = std::max(deepest, Deepest(child->gameObject(), frame, columns));
    return deepest;
}

}  // namespace

float HudTopBand(Vector2 screen, float left, float right) {
    Scene scratch("hud-band");
    scratch.BeginBuild();  // never ended: the scene goes before anything wakes
    GameObject& root = BuildGamePlayHud(scratch, nullptr);
    const auto* canvas = root.GetComponent<ui::Canvas>();
    if (!canvas)
        return 0;
    const ui::RectFrame frame = canvas->RootFrame(screen);
    float deepest = 0;
    for (const Transform* child : root.transform().children())
        deepest = std::max(deepest, Deepest(child->gameObject(), frame, {screen, left, right}));
    return deepest;
}

}  // namespace bopli
