#pragma once

#include <string>

#include "engine/core/Math.h"

namespace bopli {

class BoxCollider2D;
class CircleCollider2D;
class GameObject;
struct PrefabContext;

// Pieces the level object prefabs are made of.
namespace PrefabParts {

// A child object of the given name, at a local position.
GameObject& Child(GameObject& parent, std::string name, Vector2 localPosition = {});
// Trigger areas; they put the object on the Trigger layer.
BoxCollider2D& TriggerBox(GameObject& object, Vector2 size);
CircleCollider2D& TriggerCircle(GameObject& object, float radius);
// A solid box on the Ground layer.
BoxCollider2D& SolidBox(GameObject& object, Vector2 size);
// A carrier's trigger strip over its top, centred at `offset`, on the object's own layer (so
// that its Carrier hears it).
BoxCollider2D& RideArea(GameObject& object, Vector2 size, Vector2 offset);
// The size of the map object's rectangle, or the fallback for an object drawn without one.
Vector2 AreaSize(const PrefabContext& context, Vector2 fallback);
// A collect effect: a child with the skeletal animation of the collect effects.
GameObject& Effect(GameObject& parent, std::string name);

}  // namespace PrefabParts

}  // namespace bopli
