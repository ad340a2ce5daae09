/*
 * Moves the hanging part with one endless yoyo tween on its local y and resizes the thread on each
 * tween update to match.
 */
#include "game/objects/ObjectMonsterMoveUpDown.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/objects/LineSprite.h"

namespace bopli {

void ObjectMonsterMoveUpDown::Fields(FieldVisitor& v) {
    v.Field("m_range", m_range);
    v.Field("m_moveTime", m_moveTime);
    v.Field("m_healthReduce", m_healthReduce);
}

void ObjectMonsterMoveUpDown::Start() {
    m_dead = false;
    if (!m_monster)
        return;
    Transform& monster = m_monster->transform();
    m_startPosY = monster.localPosition().y;
    // From local y 3 with m_range 10 it goes down to -7. The callback captures this, so the tween
    // must not outlive the component; OnDestroy kills it.
    m_tween = Tweens::LocalMoveY(monster, m_startPosY - m_range, m_moveTime)
                  .SetEase(Ease::OutQuad)
                  .SetLoops(-1, LoopType::Yoyo)
                  .OnUpdate([this] { StretchLine(); });
    StretchLine();
}

void ObjectMonsterMoveUpDown::StretchLine() {
    // The extra 1 is the length at the top: a drop of 4 gives 5.
    if (m_line && m_monster)
        m_line->size.y = std::fabs(m_monster->transform().localPosition().y - m_startPosY) + 1;
}

}  // namespace bopli
