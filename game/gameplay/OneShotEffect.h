#pragma once

#include <cstddef>

#include "engine/core/Component.h"

namespace bopli {

class SkeletonAnimation;

// An effect that plays the animation of the skeleton on its object once and then removes the
// object: on the completion of any of its animations, Completed() runs and the object goes.
class OneShotEffect : public Component {
public:
    void Awake() override;
    void OnDestroy() override;

protected:
    virtual void Completed() {}

private:
    SkeletonAnimation* m_skeletonAnimation = nullptr;
    std::size_t m_completeToken = 0;
};

}  // namespace bopli
