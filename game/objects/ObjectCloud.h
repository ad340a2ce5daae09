#pragma once

#include "engine/core/Component.h"

namespace bopli {

class BoxCollider2D;
class SkeletonAnimation;
class TrackEntry;

// A cloud platform: the ball landing on it, or a box resting on it, starts a countdown of
// m_timeShow seconds after which it vanishes for m_timeHide seconds. While its load stays
// until it vanishes, it keeps vanishing and coming back.
class ObjectCloud : public Component {
public:
    enum class State { Idle = 0, Awake = 1, Show = 2, Hide = 3 };

    static constexpr const char* kIdle = "idle";
    static constexpr const char* kHit = "hit";
    static constexpr const char* kOff = "off";
    static constexpr const char* kOn = "on";

    float m_timeShow = 5;
    float m_timeHide = 2;
    BoxCollider2D* m_collider = nullptr;       // found at start
    SkeletonAnimation* m_animation = nullptr;  // found at start
    State m_state = State::Idle;
    bool m_loop = false;

    void Fields(FieldVisitor& v) override;
    void Start() override;
    void OnCollisionStay2D(const Collision2D& collision) override;
    void OnCollisionExit2D(const Collision2D& collision) override;

private:
    void OnComplete(const TrackEntry& entry);
    void Play(const char* animation, bool loop);
    Routine Fade();
    Routine Show();
};

}  // namespace bopli
