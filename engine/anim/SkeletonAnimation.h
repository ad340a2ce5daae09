#pragma once

#include <memory>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Component.h"

namespace bopli {

// An animated skeleton on an object. Its Update advances the animation state by the scaled
// frame time, so a disabled component or a time scale of 0 freezes it. A painter reads the
// current animation name and time of track 0 and the skin name.
class SkeletonAnimation : public Component {
public:
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data = nullptr)
        : m_skeleton(data), m_state(data) {}

    Skeleton& skeleton() { return m_skeleton; }
    const Skeleton& skeleton() const { return m_skeleton; }
    AnimationState& state() { return m_state; }
    const AnimationState& state() const { return m_state; }

    // "" when track 0 is empty.
    const std::string& animationName() const;
    float animationTime() const;
    const std::string& skinName() const { return m_skeleton.skinName(); }

    void Update() override;

private:
    Skeleton m_skeleton;
    AnimationState m_state;
};

}  // namespace bopli
