#pragma once

#include "game/level/PrefabContext.h"

namespace bopli {

// "Terrain": solid static ground from the object's polygon or rectangle; tag "ground", layer
// Ground. Its art is added by the terrain's renderer.
PrefabBuild BuildTerrain(const PrefabContext& context);

// "Border": an invisible static bound on layer Border: a box from a rectangle, an open edge
// chain from a polyline, a closed one from a polygon.
PrefabBuild BuildBorder(const PrefabContext& context);

// "MapConfig": the level's skip-button timing (MapConfig), at any shape; its properties are
// the component's fields.
PrefabBuild BuildMapConfig(const PrefabContext& context);

// "Background": the backdrop of the level's world behind everything, at any shape; its art
// (BackgroundPainter, from AttachArt) is drawn centred on the camera, which scales it with its
// zoom.
PrefabBuild BuildBackground(const PrefabContext& context);

}  // namespace bopli
