/*
 * Moves a deadline on by one period per frame and returns the time left until it.
 */
#include "engine/platform/FramePacer.h"

namespace bopli {

double FramePacer::WaitAfterFrame(double now) {
    const double next = m_deadline + m_period;
    if (m_deadline < 0 || next < now - m_period) {
        m_deadline = now;
        return 0;
    }
    m_deadline = next;
    return next > now ? next - now : 0;
}

}  // namespace bopli
