#pragma once

#include "engine/render/ShapeRenderer.h"
#include "game/render/AnimationPose.h"
#include "game/render/MonsterFace.h"

namespace bopli {

// Base of the monsters' painters, on the monster's root: draws the living monster while its
// "body" child is shown, posed by the root's skeletal animation, and the "dead" animation
// after the body was hidden (by default the monster squashed flat with crossed eyes).
class MonsterPainter : public ShapeRenderer {
public:
    explicit MonsterPainter(Rect bounds);

protected:
    // The moment being drawn: the animation's name and times, and the face to wear.
    struct Look {
        AnimationPose pose;
        MonsterFace face;
        float seed = 0;  // differs between monsters, so that they do not move in step
    };

    void Paint(DrawList& list, const RenderContext& context) final;
    virtual void PaintBody(DrawList& list, const Look& look) = 0;
    virtual void PaintDead(DrawList& list, Look look);
};

}  // namespace bopli
