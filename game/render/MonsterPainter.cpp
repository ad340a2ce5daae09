/*
 * Decides what a monster shows in the current frame and leaves the shapes to its subclass. Paint
 * gathers pose, seed and face into a Look, then hands it to PaintDead or PaintBody, or draws
 * nothing.
 */
#include "game/render/MonsterPainter.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "game/objects/MonsterDeath.h"
#include "game/render/SortingLayers.h"

namespace bopli {

MonsterPainter::MonsterPainter(Rect bounds) {
    SetSorting(SortingLayers::Objects, 30);
    SetLocalBounds(bounds);
}

void MonsterPainter::Paint(DrawList& list, const RenderContext&) {
    Look look;
    look.pose = AnimationPose::Of(gameObject());
    if (!look.pose.shown)
        return;
    look.seed = transform().position().x;
    look.face.blink = MonsterFace::BlinkAt(look.pose.trackTime, look.seed);
    // Tested before the "body" child, because a hidden body would otherwise end the paint and the
    // death would not be seen.
    if (look.pose.name == MonsterDeath::kAnimationDead) {
        look.face.mood = MonsterMood::Dead;
        look.face.blink = 0;
        PaintDead(list, look);
        return;
    }
    const Transform* body = transform().Find("body");
    if (body && !body->gameObject().activeSelf())
        return;
    PaintBody(list, look);
}

void MonsterPainter::PaintDead(DrawList& list, Look look) {
    // InBack dips below 0 before rising to 1, so the monster first stretches a little, then
    // flattens. At 1 it is 1.5 times as wide, 0.02 high and 0.4 lower.
    const float squash = Evaluate(Ease::InBack, look.pose.progress);
    list.PushTransform(Affine2::Translation({0, -0.4f * squash}) *
                       Affine2::Scale({1 + 0.5f * squash, std::max(0.02f, 1 - squash)}));
    PaintBody(list, look);
    list.PopTransform();
}

}  // namespace bopli
