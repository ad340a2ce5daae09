#pragma once

#include "engine/core/Component.h"

namespace bopli {

// A monster that sits where it is and hurts the ball touching it.
class ObjectMonsterStatic : public Component {
public:
    int m_healthReduce = 20;

    void Fields(FieldVisitor& v) override { v.Field("m_healthReduce", m_healthReduce); }
    void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace bopli
