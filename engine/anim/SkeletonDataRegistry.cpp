/*
 * Keeps skeletons in a map under their own names and hands out shared ownership, so replaced data
 * lives on while someone holds it.
 */
#include "engine/anim/SkeletonDataRegistry.h"

namespace bopli {

void SkeletonDataRegistry::Add(std::shared_ptr<const SkeletonData> data) {
    // Read before data is moved from; data must not be null.
    const std::string name = data->name();
    m_data[name] = std::move(data);
}

std::string SkeletonDataRegistry::Load(const std::string& path) {
    SkeletonDataResult result = SkeletonData::Load(path);
    if (result)
        Add(std::move(result.data));
    return result.error;
}

std::shared_ptr<const SkeletonData> SkeletonDataRegistry::Find(std::string_view name) const {
    auto it = m_data.find(name);
    return it == m_data.end() ? nullptr : it->second;
}

}  // namespace bopli
