#pragma once

#include <string_view>

namespace bopli {

class GameObject;

// What a painter reads of the skeletal animation that poses its drawing: track 0 of the
// SkeletonAnimation on the painter's object or its nearest ancestor. Without one, the name
// and skin are empty and the clock is the game's scaled time. Like a skeleton's own drawing,
// a painter shows nothing while that SkeletonAnimation is disabled.
struct AnimationPose {
    std::string_view name;
    std::string_view skin;
    float time = 0;       // within the animation: wraps when looping
    float trackTime = 0;  // since the animation started: keeps growing
    float duration = 0;
    float progress = 0;  // time over duration, 0..1
    bool shown = true;   // false while the skeletal animation is disabled: draw nothing

    static AnimationPose Of(const GameObject& object);
};

// The skin number of a skin name ("1".."110"), or `fallback` for any other name.
int SkinNumber(std::string_view skin, int fallback);

}  // namespace bopli
