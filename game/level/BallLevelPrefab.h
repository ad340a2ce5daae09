#pragma once

#include "game/level/PrefabContext.h"

namespace bopli {

// "Ball": the player ball (BuildBall) at the object's pose. Its properties set the fields of
// its CharacterController2D (m_torque, m_maxVelocity, m_jumpForce, ...).
PrefabBuild BuildBallPrefab(const PrefabContext& context);

}  // namespace bopli
