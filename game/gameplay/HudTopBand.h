#pragma once

#include "engine/core/Math.h"

namespace bopli {

// How far the level HUD's counters and buttons along the top of a screen of this size reach
// down over the columns from `left` to `right` (pixels from the screen's left edge): the
// lowest bottom edge, in pixels from the top, of the HUD's shown pictures and texts that lie in
// the screen's upper half over those columns; 0 when none does. Builds the HUD to measure it.
float HudTopBand(Vector2 screen, float left, float right);

}  // namespace bopli
