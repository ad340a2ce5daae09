#pragma once

#include "engine/core/Component.h"

namespace bopli {

// Carried by each level's content: decides when the HUD shows the skip-level button. From the
// level's start it waits m_waitFirstTime seconds and shows the button; with m_visibleTime >= 0
// it then keeps hiding it after m_visibleTime seconds and showing it again m_waitAfterFirstTime
// seconds later. A negative m_waitFirstTime shows it at once and for good; a negative
// m_visibleTime keeps it shown. The waits run on game time.
class MapConfig : public Component {
public:
    float m_waitFirstTime = 20;
    float m_waitAfterFirstTime = 10;
    float m_visibleTime = -1;

    void Start() override;
    void Fields(FieldVisitor& v) override;

private:
    Routine SkipLevelTiming();
};

}  // namespace bopli
