#pragma once

#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectRef.h"
#include "engine/tween/Tween.h"

namespace bopli {

class BoxCollider2D;
class LineSprite;

// A mace head on a chain that drops to the ground its ray finds below, rests, rises back
// and rests again, forever: m_timeWaitStart, m_timeMove down, m_timeWaitEnd, m_timeMove up.
// Landing thuds and, with the ball inside the mace's zone, shakes the camera. The head's
// zone (ObjectMaceChild) hurts the ball. Where the ray finds nothing the mace never moves.
class ObjectMace : public Component {
public:
    float m_timeWaitStart = 2;
    float m_timeMove = 2;
    float m_timeWaitEnd = 2;
    int m_healthReduce = 20;
    LayerMask m_layer;
    // Set by the prefab.
    GameObject* m_body = nullptr;  // the head
    LineSprite* m_line = nullptr;  // the chain, from the head's rest down to the head
    BoxCollider2D* m_zone = nullptr;
    Vector2 m_startPos;
    Vector2 m_endPos;
    Tween m_tween;
    bool m_shake = false;
    ObjectRef m_sound;
    float m_range = 0;

    int GetDamage() const { return m_healthReduce; }
    void Move();
    Routine WaitStart();
    Routine WaitEnd();

    void Fields(FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override { m_tween.Kill(); }
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

private:
    void Landed();
    void BackOnTop();
    void StretchLine();
    void StartChainSound();
    void RemoveSound();
};

}  // namespace bopli
