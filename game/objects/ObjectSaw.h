#pragma once

#include "engine/core/Component.h"
#include "game/objects/PathFollower.h"

namespace bopli {

// A saw whose blade (m_saw) travels along the path; the blade's zone (ObjectSawChild) hurts
// the ball. The saw's own node stays where it is.
class ObjectSaw : public Component, public PathFollower {
public:
    int m_healthReduce = 20;
    GameObject* m_saw = nullptr;  // set by the prefab

    int GetDamage() const { return m_healthReduce; }

    void Fields(FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override { StopPath(); }
};

}  // namespace bopli
