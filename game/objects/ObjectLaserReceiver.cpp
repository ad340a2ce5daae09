/*
 * Turns a stream of beam hits into single on and off triggers. Received only stamps the time;
 * Update compares that stamp with the clock and does the switching.
 */
#include "game/objects/ObjectLaserReceiver.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Time.h"
#include "game/core/GameController.h"

namespace bopli {

void ObjectLaserReceiver::Fields(FieldVisitor& v) {
    v.Field("m_key", m_key);
}

void ObjectLaserReceiver::Start() {
    m_timeReceived = -1;
    m_received = false;
    m_active = false;
}

void ObjectLaserReceiver::Received() {
    m_timeReceived = Time::time();
    m_received = true;
}

void ObjectLaserReceiver::Update() {
    if (m_timeReceived < 0 || !m_received)
        return;
    // After a last hit at 5.0 s the key stays raised until the first frame past 5.2 s, so a brief
    // gap between hits does not switch it off.
    if (Time::time() - m_timeReceived > kHoldTime) {
        m_received = false;
        m_active = false;
        if (m_animation)
            m_animation->state().SetAnimation(0, kAnimationClose, false);
        GameController::DoTrigger(m_key, false);
    } else if (!m_active) {
        // Raises the key once per activation, not on every lit frame.
        m_active = true;
        if (m_animation)
            m_animation->state().SetAnimation(0, kAnimationOpen, false);
        GameController::DoTrigger(m_key, true);
    }
}

void ObjectLaserReceiver::TriggerKeys(std::vector<std::string>& raised,
                                      std::vector<std::string>&) const {
    raised.push_back(m_key);
}

}  // namespace bopli
