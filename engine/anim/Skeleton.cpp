/*
 * Holds the skin choice of one skeleton instance, taking a name only if it is empty or the shared
 * data lists it.
 */
#include "engine/anim/Skeleton.h"

#include "engine/core/Log.h"

namespace bopli {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : m_data(data ? std::move(data) : SkeletonData::Empty()) {}

bool Skeleton::SetSkin(std::string_view name) {
    if (!name.empty() && !m_data->FindSkin(name)) {
        Log::Warning("skeleton '{}': no skin '{}'", m_data->name(), name);
        return false;
    }
    m_skin = name;
    return true;
}

}  // namespace bopli
