#pragma once

#include <string>
#include <vector>

#include "engine/assets/TiledMap.h"

namespace bopli {

// Problems for the stars and pickups (coins, keys, trapped balls, advert rewards) of a map
// that lie under the level HUD's top band at 16:9 (1280x720) or in portrait (720x1280), one
// line each. Where a pickup is seen from follows the camera's rules: the ball stands on the
// ground straight below it (a Terrain; a pickup with none below is not judged), the camera
// looks kLookAbove over the ball's standing height, at most kRiseToFollow under the ball, and
// keeps its view inside the borders (Border) above and below; the ball, and so the pickup when
// the ball reaches it, is at most the lead's share of the view's half-width off the middle,
// where the HUD's band is measured (HudTopBand).
void CheckHudBand(const TiledMap& map, std::vector<std::string>& problems);

}  // namespace bopli
