#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "game/ui/BallPortrait.h"

namespace bopli {

enum class BallEyes { Open, Blink, Happy, Squint, Sad, Wide, Wink };
enum class BallMouth { Smile, Grin, Laugh, Frown, Ooh, Wobble };
enum class BallGesture { None, WaveRight, WaveLeft, ThumbsUp, Cheer };

// How the ball's face and hands look at one moment of one animation.
struct BallExpression {
    BallEyes eyes = BallEyes::Open;
    BallMouth mouth = BallMouth::Smile;
    BallGesture gesture = BallGesture::None;
    float gestureSwing = 0;  // -1..1: where the waving hand is in its swing
    Vector2 gaze;            // -1..1 on each axis: where the pupils look
    float flash = 0;         // 0..1: the hurt flash over the ball
    float bounce = 0;        // upward hop, in ball radii
    float squash = 0;        // > 0 wider and lower, < 0 taller
    float heart = -1;        // 0..1: a heart floating up; < 0 none
    float tear = -1;         // 0..1: a tear running down; < 0 none
    float sparkle = -1;      // 0..1: twinkles around the ball; < 0 none

    // The expression of a ball animation (the names of GameConstant) `time` seconds in, for
    // a skin whose resting face is `face`, looking along `gaze`. Unknown names rest.
    static BallExpression For(std::string_view animation, float time, BallFace face,
                              Vector2 gaze = {});
};

}  // namespace bopli
