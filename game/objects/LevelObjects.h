#pragma once

namespace bopli {

class Collider2D;
class GameObject;

// Small helpers the level objects share.
namespace LevelObjects {

// The collider belongs to the ball (tag "Player").
bool IsPlayer(const Collider2D& collider);
// Shows or hides the object; nothing for none.
void Show(GameObject* object, bool show);
// Hurts the ball by `damage` health points.
void Hurt(int damage);

}  // namespace LevelObjects

}  // namespace bopli
