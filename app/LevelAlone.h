#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/input/ScriptedInput.h"

namespace bopli {

enum class LevelAloneState { Booting, Opening, Unknown };

// Plays one level by itself: called after each frame until it answers other than Booting.
// Once the boot has reached the home scene, the level becomes the whole level order (so map
// level 0 plays it) and the level scene opens; set here, after the boot, so that nothing loaded
// during it replaces the order. Its level label shows its place in the default order, the map
// level it has there, when it is in that order. Unknown (logged with the levels there are)
// when the game's resources have no such level.
LevelAloneState OpenLevelAlone(Engine& engine, const std::string& level);

// Hands the input over to a timeline, whose pointer lines find the shown on-screen objects and
// whose position waits follow the ball; the page's or window's own events then go nowhere.
// Returns the timeline now playing.
ScriptedInput& PlayTimeline(Engine& engine, ScriptedInput timeline);

}  // namespace bopli
