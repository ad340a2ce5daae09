/*
 * Drives an AnimationState from the frame clock and reports track 0, with fallbacks when nothing
 * plays.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/core/Time.h"

namespace bopli {

const std::string& SkeletonAnimation::animationName() const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::string none;
    const TrackEntry* entry = m_state.GetCurrent(0).get();
    return entry ? entry->name() : none;
}

float SkeletonAnimation::animationTime() const {
    const TrackEntry* entry = m_state.GetCurrent(0).get();
    return entry ? entry->animationTime() : 0;
}

void SkeletonAnimation::Update() {
    m_state.Update(Time::deltaTime());
}

}  // namespace bopli
