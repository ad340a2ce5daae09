#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/SkeletonData.h"

namespace bopli {

// One instance of a skeleton: its data and the skin it is drawn with.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *m_data; }

    // "" is the default look (no skin). An unknown name logs a warning, keeps the skin and
    // returns false.
    bool SetSkin(std::string_view name);
    const std::string& skinName() const { return m_skin; }

    // Slots carry no state of their own here, so there is no pose to reset.
    void SetSlotsToSetupPose() {}

private:
    std::shared_ptr<const SkeletonData> m_data;
    std::string m_skin;
};

}  // namespace bopli
