#pragma once

#include <filesystem>
#include <memory>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Result.h"
#include "game/core/BallTuning.h"

namespace bopli {

// What the ball is built from: its tuning and the skeletons of the ball and of its death and
// landing effects.
struct BallAssets {
    BallTuning tuning;
    std::shared_ptr<const SkeletonData> ball = SkeletonData::Empty();
    std::shared_ptr<const SkeletonData> effectDead = SkeletonData::Empty();
    std::shared_ptr<const SkeletonData> effectJump = SkeletonData::Empty();

    // From a content directory: ball.json, and anim/ball.json, anim/effect-dead.json and
    // anim/effect-jump.json.
    static Result<BallAssets> Load(const std::filesystem::path& contentDirectory);
    // The same from the game's encrypted resources ("ball.json", "anim/...").
    static Result<BallAssets> LoadResources();

    // What BuildBall uses: the compiled-in tuning and skeletons without animations until the
    // game puts its loaded content here.
    static BallAssets& Shared();
};

}  // namespace bopli
