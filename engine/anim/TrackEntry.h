#pragma once

#include <string>

#include "engine/anim/SkeletonData.h"

namespace bopli {

// One animation playing, or queued, on a track of an AnimationState.
class TrackEntry {
public:
    TrackEntry(int track, const AnimationData& animation, bool loop)
        : m_track(track), m_animation(&animation), m_loop(loop) {}

    int trackIndex() const { return m_track; }
    const AnimationData& animation() const { return *m_animation; }
    const std::string& name() const { return m_animation->name; }
    bool loop() const { return m_loop; }
    float duration() const { return m_animation->duration; }

    // Seconds played since the entry started (after its delay); grows past the end.
    float trackTime() const { return m_trackTime; }
    // The time within the animation: wraps when looping, stays at the end otherwise.
    float animationTime() const;
    // animationTime over the duration, 0..1.
    float normalizedTime() const;

private:
    friend class AnimationState;

    int m_track;
    const AnimationData* m_animation;  // owned by the SkeletonData the state holds
    bool m_loop;
    float m_delay = 0;    // seconds before it starts playing once current
    float m_startAt = 0;  // queued: the previous entry's track time at which this one starts
    float m_trackTime = 0;
    bool m_advanced = false;  // the first update also fires what sits at time 0
    bool m_started = false;   // startEvent was raised: endEvent follows
};

}  // namespace bopli
