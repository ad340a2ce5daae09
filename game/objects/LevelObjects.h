#pragma once

#include "engine/core/Math.h"
#include "engine/core/ObjectRef.h"

namespace bopli {

class Collider2D;
class GameObject;
class Transform;

// Small helpers the level objects share.
namespace LevelObjects {

// The collider belongs to the ball (tag "Player").
bool IsPlayer(const Collider2D& collider);
// Shows or hides the object; nothing for none.
void Show(GameObject* object, bool show);
// Hurts the ball by `damage` health points.
void Hurt(int damage);
// The looping sound of a moving part: started at `position` unless `sound` still plays one.
void StartLoop(ObjectRef& sound, const char* clip, float distance, Vector2 position);
// Ends the sound, if any, and empties the field.
void StopSound(ObjectRef& sound);
// Kills the tweens running on the transform; nothing for none.
void KillTweens(const Transform* transform);

}  // namespace LevelObjects

}  // namespace bopli
