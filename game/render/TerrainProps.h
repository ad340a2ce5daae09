#pragma once

#include "engine/render/DrawList.h"
#include "game/render/TerrainLook.h"

namespace bopli {

// A prop standing at a point of the ground's surface, `height` tall along `up`; the variant
// (0..2) picks among its colours.
void DrawTerrainProp(DrawList& list, TerrainProp prop, Vector2 at, Vector2 up, float height,
                     int variant);

}  // namespace bopli
