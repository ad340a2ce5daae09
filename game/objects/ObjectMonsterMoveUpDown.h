#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace bopli {

class LineSprite;

// A monster hanging on a thread that it lets down by m_range and climbs back, forever; its
// zone (ObjectMonsterMoveUpDownChild) hurts the ball. It cannot be killed.
class ObjectMonsterMoveUpDown : public Component {
public:
    float m_range = 10;
    float m_moveTime = 4;
    int m_healthReduce = 20;
    // Set by the prefab.
    GameObject* m_monster = nullptr;  // the part that moves
    LineSprite* m_line = nullptr;     // the thread
    bool m_dead = false;              // never set
    float m_startPosY = 0;

    int GetDamage() const { return m_healthReduce; }
    bool IsDead() const { return m_dead; }

    void Fields(FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override { m_tween.Kill(); }

private:
    void StretchLine();

    Tween m_tween;
};

}  // namespace bopli
