#pragma once

#include <string>
#include <vector>

#include "engine/assets/TiledMap.h"
#include "game/core/World.h"

namespace bopli {

// The map property that names a level's world.
inline constexpr const char* kWorldProperty = "world";

// The world a map names in its property "world"; a map without it is in the meadow. A value
// that is no world's name, or not a string, is a problem (naming the map and the value) and
// reads as the meadow.
World ReadWorld(const TiledMap& map, std::vector<std::string>* problems = nullptr);

// The world of the level that map level `mapLevel` plays (ChooseLevel, over the level scene's
// default order); the meadow for a level that is missing or does not parse.
World WorldOfMapLevel(int mapLevel);

}  // namespace bopli
