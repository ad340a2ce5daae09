#pragma once

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace bopli {

class ObjectFlaxFall;

// The falling spike's tip: once the spike falls, the first solid collider it enters breaks
// it, hurting the ball if that is what it hit.
class ObjectFlaxFallChild : public Component {
public:
    ObjectFlaxFall* m_flax = nullptr;  // set by the prefab
    Prefab m_effectDead;               // the break effect
    bool m_stop = false;

    void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace bopli
