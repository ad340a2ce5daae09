#pragma once

#include "engine/core/Component.h"

namespace bopli {

// The lever's handle. The ball pushing it is never left carried or locked by it: while they
// touch and the ball rides nothing, and when the ball leaves it riding the handle, the ball is
// reset (Player::Reset).
class ObjectSwitchChild : public Component {
public:
    void OnCollisionStay2D(const Collision2D& collision) override;
    void OnCollisionExit2D(const Collision2D& collision) override;
};

}  // namespace bopli
