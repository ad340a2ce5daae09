/*
 * Finds skeleton data by name in a process-wide registry and reads it from an encrypted resource
 * on a miss. Get registers whatever comes out, including an empty replacement, so later calls for
 * that name end at the lookup; Add builds on Get.
 */
#include "game/core/ObjectSkeletons.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonDataRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/GameResources.h"

namespace bopli {

namespace {
// A local static is built on first use, so callers do not depend on the initialization order of
// other statics.
SkeletonDataRegistry& Registry() {
    static SkeletonDataRegistry registry;
    return registry;
}

std::shared_ptr<const SkeletonData> Read(const std::string& name) {
    const std::string path = "anim/" + name + ".json";
    const auto text = ReadGameText(path);
    if (!text.ok()) {
        Log::Warning("{}", text.error());
        return nullptr;
    }
    SkeletonDataResult result = SkeletonData::Parse(text.value(), name);
    if (!result)
        Log::Warning("{}: {}", path, result.error);
    return result.data;
}
}  // namespace

std::shared_ptr<const SkeletonData> ObjectSkeletons::Get(std::string_view name) {
    if (auto found = Registry().Find(name))
        return found;
    std::shared_ptr<const SkeletonData> data = Read(std::string(name));
    // The replacement carries the requested name, so the next lookup finds it and the failed read
    // is not repeated.
    if (!data)
        data = std::make_shared<SkeletonData>(std::string(name), std::vector<AnimationData>{},
                                              std::vector<std::string>{});
    Registry().Add(data);
    return data;
}

SkeletonAnimation& ObjectSkeletons::Add(GameObject& object, std::string_view name) {
    return object.AddComponent<SkeletonAnimation>(Get(name));
}

}  // namespace bopli
