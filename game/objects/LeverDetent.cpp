/*
 * Sets the hinge's motor anew on each physics step, so the arm is pushed to the limit on its side.
 */
#include "game/objects/LeverDetent.h"

#include "engine/core/GameObject.h"
#include "engine/physics/HingeJoint2D.h"

namespace bopli {

void LeverDetent::FixedUpdate() {
    auto* hinge = gameObject().GetComponent<HingeJoint2D>();
    if (!hinge || !hinge->useLimits())
        return;
    const float middle = (hinge->lowerAngle() + hinge->upperAngle()) / 2;
    hinge->SetUseMotor(true);
    // With limits of -40 and 40 the middle is 0: an angle of 10 gives +240, while 0 or less gives
    // -240.
    hinge->SetMotor(hinge->jointAngle() > middle ? kSpeed : -kSpeed, kTorque);
}

}  // namespace bopli
