#pragma once

#include <string>
#include <vector>

#include "engine/assets/TiledMap.h"

namespace bopli {

// What the terrain pieces of a map need to work, one line each. Problems: an island without
// a path (m_path), a spring whose force (m_force) is zero. Warnings: a teleport whose public
// key is no teleport's private key, so that what enters it goes nowhere.
void CheckMovers(const TiledMap& map, std::vector<std::string>& problems,
                 std::vector<std::string>& warnings);

}  // namespace bopli
