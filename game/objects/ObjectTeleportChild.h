#pragma once

#include "engine/core/Component.h"

namespace bopli {

class ObjectTeleport;

// A teleport's mouth zone: what leaves it may be sent by that teleport again.
class ObjectTeleportChild : public Component {
public:
    ObjectTeleport* m_teleport = nullptr;  // set by the prefab

    void OnTriggerExit2D(Collider2D& other) override;
};

}  // namespace bopli
