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

// The world of the game's level of this name (GameAssetManager's level content); the meadow
// for a level that is missing or does not parse.
World WorldOfLevel(const std::string& name);

}  // namespace bopli
