#pragma once

#include <string>

namespace bopli {

class SkeletonAnimation;

// Helpers the game's components share.
struct GameExtension {
    // Dresses the skeleton in the named skin, keeping the animation that plays.
    static void SetSkin(SkeletonAnimation& animation, const std::string& skinName);
};

}  // namespace bopli
