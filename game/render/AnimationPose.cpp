/*
 * Reads the pose a drawing should follow and turns numeric skin names into ints; when no entry is
 * current on track 0, both clocks run on game time while duration and progress stay 0.
 */
#include "game/render/AnimationPose.h"

#include <charconv>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace bopli {

AnimationPose AnimationPose::Of(const GameObject& object) {
    AnimationPose pose;
    const auto* animation = object.GetComponentInParent<SkeletonAnimation>();
    pose.shown = !animation || animation->enabled();
    const auto entry = animation ? animation->state().GetCurrent(0) : nullptr;
    if (!entry) {
        pose.time = pose.trackTime = Time::time();
        if (animation)
            pose.skin = animation->skinName();
        return pose;
    }
    pose.name = entry->name();
    pose.skin = animation->skinName();
    pose.time = entry->animationTime();
    pose.trackTime = entry->trackTime();
    pose.duration = entry->duration();
    pose.progress = entry->normalizedTime();
    return pose;
}

int SkinNumber(std::string_view skin, int fallback) {
    int number = 0;
    const auto [end, error] = std::from_chars(skin.data(), skin.data() + skin.size(), number);
    // The whole name must parse: "12" gives 12, while "12a", "0", "-3", an empty name or a number
    // too big for an int gives the fallback.
    if (error != std::errc() || end != skin.data() + skin.size() || number < 1)
        return fallback;
    return number;
}

}  // namespace bopli
