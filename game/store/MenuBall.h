#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"

namespace bopli {

class SkeletonAnimation;
class TrackEntry;

// A ball of the menus that idles and, every S_MAX_TIME_IDLE seconds, plays a gesture drawn at
// random from its list S_MAX_COUNT_ANIM times before idling again. BallUi and BallStoreUi give
// the list and how the cycle starts.
class MenuBall : public Component {
public:
    static constexpr int S_MAX_COUNT_ANIM = 2;
    static constexpr float S_MAX_TIME_IDLE = 5.0f;
    static constexpr const char* kIdle = "1_idle_inhome";

    SkeletonAnimation* m_ball = nullptr;  // all animations play on its track 0
    std::vector<std::string> m_animsHome;
    int m_count = 0;

    // Idles, and starts the idle timer.
    void PlayNormal();

    void OnDestroy() override;

protected:
    void Subscribe();
    void Unsubscribe();
    void StartIdleTimer();
    void Play(const std::string& animation);

private:
    Routine IdleTimer();
    void OnComplete(const TrackEntry& entry);

    ComponentRef<SkeletonAnimation> m_subscribed;
    RoutineId m_idleTimer = 0;
};

}  // namespace bopli
