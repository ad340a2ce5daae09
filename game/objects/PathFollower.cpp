/*
 * Puts a mover on its first path point and runs an endless tween through the rest, keeping the
 * handle so that StopPath can end it.
 */
#include "game/objects/PathFollower.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace bopli {

void PathFollower::UpdatePath(Vector3 value, int index) {
    if (index >= 0 && index < static_cast<int>(m_path.size()))
        m_path[static_cast<std::size_t>(index)] = value;
}

void PathFollower::PathFields(FieldVisitor& v) {
    v.Field("m_path", m_path);
    v.Field("m_moveTime", m_moveTime);
}

void PathFollower::StartPath(Transform& mover) {
    if (m_path.empty())
        return;
    mover.SetPosition(m_path.front());
    if (m_path.size() < 2)
        return;
    // The first point is left out because the mover already stands on it: a path A, B, C hands the
    // tween B and C.
    m_pathTween = Tweens::Path(mover, {m_path.begin() + 1, m_path.end()}, m_moveTime)
                      .SetEase(Ease::Linear)
                      .SetLoops(-1, LoopType::Yoyo);
}

}  // namespace bopli
