/*
 * Turns an animation name and its time into the face, hands and offsets of a ball for that
 * instant. A call starts from a resting face, and the matching branch overwrites only what its
 * animation changes, so blinking or the caller's gaze survives where a branch leaves it alone.
 * Nothing is kept between calls: looping comes from sines and remainders of the time.
 */
#include "game/render/BallExpression.h"

#include <cmath>

#include "game/core/GameConstant.h"

namespace bopli {

namespace {
constexpr float kBlinkPeriod = 3.2f;
constexpr float kBlinkLength = 0.14f;

// One full cycle per `period` seconds, from -1 to 1, starting at 0.
float Wave(float time, float period) {
    return std::sin(2 * kPi * time / period);
}

BallExpression Resting(float time, BallFace face, Vector2 gaze) {
    BallExpression e;
    e.mouth = face == BallFace::Laugh ? BallMouth::Grin : BallMouth::Smile;
    e.gaze = gaze;
    // Shuts the eyes for the last 0.14 s of each 3.2 s cycle: at 3.1 s the remainder exceeds 3.06,
    // while a fresh animation starts with open eyes.
    if (std::fmod(time, kBlinkPeriod) > kBlinkPeriod - kBlinkLength)
        e.eyes = BallEyes::Blink;
    return e;
}
}  // namespace

BallExpression BallExpression::For(std::string_view animation, float time, BallFace face,
                                   Vector2 gaze) {
    BallExpression e = Resting(time, face, gaze);
    if (animation == GameConstant::PLAYER_ANIMATION_IDLE_IN_HOME) {
        // Looks around at the player, breathing.
        e.gaze = {0.7f * Wave(time, 4.0f), 0.2f * Wave(time, 2.7f)};
        e.bounce = 0.03f * (1 + Wave(time, 2.0f));
        e.squash = 0.02f * Wave(time, 1.0f);
    } else if (animation == GameConstant::PLAYER_ANIMATION_HURT) {
        e.eyes = BallEyes::Squint;
        e.mouth = BallMouth::Wobble;
        // Fades out over half a second while flickering. The flicker factor stays within 0.2..1,
        // so the product never leaves 0..1.
        e.flash = std::max(0.0f, 1 - time / 0.5f) * (0.6f + 0.4f * std::cos(time * 30));
        e.squash = 0.08f * std::max(0.0f, 1 - time / 0.3f);
    } else if (animation == GameConstant::PLAYER_ANIMATION_LAUGH) {
        e.eyes = BallEyes::Happy;
        e.mouth = BallMouth::Laugh;
        // The absolute value turns one 0.5 s cycle into two hops of 0.25 s. Squash follows it,
        // from 0.025 on the ground to -0.025 at the top.
        const float hop = std::fabs(Wave(time, 0.5f));
        e.bounce = 0.08f * hop;
        e.squash = 0.05f * (0.5f - hop);
    } else if (animation == GameConstant::PLAYER_ANIMATION_SAD) {
        e.eyes = BallEyes::Sad;
        e.mouth = BallMouth::Frown;
        e.gaze = {0, -0.8f};
        e.tear = std::fmod(time, 1.5f) / 1.5f;
        e.squash = 0.03f;
    } else if (animation == GameConstant::PLAYER_ANIMATION_GET_ADS1) {
        e.eyes = BallEyes::Wide;
        e.mouth = BallMouth::Ooh;
        e.gesture = BallGesture::Cheer;
        e.gestureSwing = Wave(time, 0.4f);
        e.sparkle = std::fmod(time, 1.2f) / 1.2f;
        e.gaze = {0, 0.6f};
    } else if (animation == GameConstant::PLAYER_ANIMATION_GET_ADS2) {
        e.eyes = BallEyes::Wink;
        e.mouth = BallMouth::Laugh;
        e.bounce = 0.12f * std::fabs(Wave(time, 0.6f));
        e.sparkle = std::fmod(time, 1.2f) / 1.2f;
    } else if (animation == GameConstant::PLAYER_ANIMATION_LIKE) {
        e.eyes = BallEyes::Happy;
        e.mouth = BallMouth::Grin;
        e.gesture = BallGesture::ThumbsUp;
        // Rises from 0 to 1 in 0.2 s, then holds.
        e.gestureSwing = std::min(1.0f, time / 0.2f);
        e.heart = std::fmod(time, 1.0f);
    } else if (animation == GameConstant::PLAYER_ANIMATION_RIGHT_HAND ||
               animation == GameConstant::PLAYER_ANIMATION_LEFT_HAND) {
        const bool right = animation == GameConstant::PLAYER_ANIMATION_RIGHT_HAND;
        e.gesture = right ? BallGesture::WaveRight : BallGesture::WaveLeft;
        e.gestureSwing = Wave(time, 0.4f);
        e.mouth = BallMouth::Grin;
        e.gaze = {right ? 0.6f : -0.6f, 0.3f};
    }
    return e;
}

}  // namespace bopli
