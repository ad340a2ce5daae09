/*
 * Draws an upright, unrolled ball in the middle of a rectangle, taking skin, animation and time
 * from the object's current pose and drawing nothing while that pose is hidden.
 */
#include "game/render/BallGraphic.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/render/AnimationPose.h"
#include "game/render/BallArt.h"

namespace bopli {

void BallGraphic::Populate(DrawList& list, const Rect& rect) {
    const AnimationPose pose = AnimationPose::Of(gameObject());
    if (!pose.shown)
        return;
    const BallLook look = BallPortrait::LookOf(SkinNumber(pose.skin, 1));
    const auto expression = BallExpression::For(pose.name, pose.trackTime, look.face);
    // Leaves room for hands and hearts: a 180 by 90 rect gives 45 / 1.8 = 25.
    const float radius = std::min(rect.width, rect.height) / 2 / BallArt::kReach;
    const Vector2 center{rect.x + rect.width / 2, rect.y + rect.height / 2};
    // The art is drawn with y up; the rect's frame has y down.
    list.PushTransform(Affine2::TRS(center, 0, {1, -1}));
    BallArt::Draw(list, look, radius, 0, expression);
    list.PopTransform();
}

}  // namespace bopli
