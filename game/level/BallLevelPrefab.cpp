/*
 * Adapts the shared ball builder to the form the prefab registry expects: the ball is built first,
 * then named and placed from the context, and returned with its controller as the component.
 */
#include "game/level/BallLevelPrefab.h"

#include "engine/core/Scene.h"
#include "game/gameplay/BallPrefab.h"
#include "game/gameplay/CharacterController2D.h"

namespace bopli {

PrefabBuild BuildBallPrefab(const PrefabContext& context) {
    GameObject& ball = BuildBall(context.scene, context.parent);
    ball.SetName(context.name);
    PlaceAt(ball, context.pose);
    return {&ball, ball.GetComponent<CharacterController2D>()};
}

}  // namespace bopli
