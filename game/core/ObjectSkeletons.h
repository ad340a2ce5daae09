#pragma once

#include <memory>
#include <string_view>

#include "engine/anim/SkeletonData.h"

namespace bopli {

class GameObject;
class SkeletonAnimation;

// Skeleton data of the level objects, read on first use from the resource "anim/NAME.json"
// (content/anim/ in the source tree) and shared by every instance. Data that cannot be read
// is logged once and stays empty: its objects still build, with no animations.
class ObjectSkeletons {
public:
    static std::shared_ptr<const SkeletonData> Get(std::string_view name);
    // Adds a skeletal animation of the named data to the object.
    static SkeletonAnimation& Add(GameObject& object, std::string_view name);
};

}  // namespace bopli
