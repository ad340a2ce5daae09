#pragma once

#include <string>

#include "game/core/World.h"

namespace bopli {

class GameObject;

// Gives a built level object of a Tiled class its painters, without the object's own code
// knowing about art: the painter goes on the object's "graphic" child when it has one, else
// on the root (see the table in LevelArt.cpp). Ground and backdrops take the look of the
// level's world. Collect effects (descendants named "effect") get their burst and text labels
// their lettering, whatever the class. A class without art, or an object that already has a
// painter there, is left as it is.
void AttachArt(const std::string& className, GameObject& root, World world = World::Meadow);

}  // namespace bopli
