#pragma once

#include "engine/core/Component.h"
#include "game/gameplay/Rider.h"

namespace bopli {

// A pushable box (tag "object-box"): it rides carriers, weighs down clouds and plates and
// passes through teleports.
class ObjectBox : public Component, public IRider {
public:
    RiderHome m_home;  // its home parent and local scale, stored at start

    const RiderHome& home() const override { return m_home; }
    void Reset() override { m_home.Restore(transform()); }

    void Start() override { m_home.Store(transform()); }
};

}  // namespace bopli
