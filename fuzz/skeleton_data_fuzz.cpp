// Fuzz target for skeleton data: what parses keeps the rules of the format (durations >= 0,
// events in time order within their animation, distinct skins) and finds what it lists.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "fuzz/support/Fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using bopli::fuzz::Check;
    const auto result = bopli::SkeletonData::Parse(bopli::fuzz::AsText(data, size), "fuzz");
    if (!result)
        return 0;
    const bopli::SkeletonData& skeleton = *result.data;
    for (const bopli::AnimationData& animation : skeleton.animations()) {
        Check(animation.duration >= 0, "durations are >= 0");
        Check(std::is_sorted(animation.events.begin(), animation.events.end(),
                             [](const auto& a, const auto& b) { return a.time < b.time; }),
              "events are in time order");
        for (const bopli::AnimationEventData& event : animation.events)
            Check(event.time >= 0 && event.time <= animation.duration, "events lie in 0..duration");
        Check(skeleton.FindAnimation(animation.name) == &animation, "animations are found by name");
    }
    const std::set<std::string> skins(skeleton.skins().begin(), skeleton.skins().end());
    Check(skins.size() == skeleton.skins().size(), "skins are distinct");
    for (const std::string& skin : skeleton.skins())
        Check(skeleton.FindSkin(skin) != nullptr, "skins are found by name");
    return 0;
}
