#include "game/core/GameExtension.h"

#include "engine/anim/SkeletonAnimation.h"

namespace bopli {

void GameExtension::SetSkin(SkeletonAnimation& animation, const std::string& skinName) {
    Skeleton& skeleton = animation.skeleton();
    skeleton.SetSkin(skinName);
    skeleton.SetSlotsToSetupPose();
    // The animation state is left alone: the current animation goes on in the new skin.
}

}  // namespace bopli
