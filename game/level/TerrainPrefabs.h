#pragma once

#include "game/level/PrefabContext.h"

namespace bopli {

// Terrain and movers. Sizes are world units; "the map rectangle" is the map object's size.

// "ObjectCloud": a solid one-way box of the map rectangle (3 x 0.8 without one) tagged
// "cloud" on layer Ground, and the skeletal "graphic" ("cloud").
PrefabBuild BuildObjectCloud(const PrefabContext& context);

// "ObjectSprings": a 1.2 x 0.5 trigger over a solid 1.2 x 0.3 "base", and the skeletal
// "graphic" ("springs"). The spring throws along the object's up, so a turned one sideways.
PrefabBuild BuildObjectSprings(const PrefabContext& context);

// "ObjectBox": a dynamic box of the map rectangle (1 x 1 without one) tagged "object-box" on
// layer Physic.
PrefabBuild BuildObjectBox(const PrefabContext& context);

// "ObjecPillar": a trigger of the map rectangle (0.8 x 3 without one) around a solid "body"
// 0.2 thinner on every side.
PrefabBuild BuildObjecPillar(const PrefabContext& context);

// "ObjectFlax": the halves "left" and "right" (0.5 tall triggers with ObjectFlaxChild and an
// area effector pushing up and outwards) and the spikes "item"; the strip is the map
// rectangle's width wide (m_width without one), laid out when it wakes.
PrefabBuild BuildObjectFlax(const PrefabContext& context);

// "ObjectFlaxFall": a kinematic body with the trigger column (0.9 wide, reaching the ground
// below at start), the drawn spike "render" and its tip "tip" (ObjectFlaxFallChild, a
// trigger circle) with the break effect.
PrefabBuild BuildObjectFlaxFall(const PrefabContext& context);

// "ObjectTeleport": the entrance (a trigger circle of radius 0.6), the exit points
// "start-show-point" (the centre) and "show-point" (1 to the right), and the mouth zone
// "zone" (ObjectTeleportChild, also the safe zone), 3 x 2 around both. The object's rotation
// turns the exit.
PrefabBuild BuildObjectTeleport(const PrefabContext& context);

// "ObjectIsland": a solid box of the map rectangle (4 x 1 without one) on layer Ground with
// the riding area over its top (a trigger 0.6 tall), and one look per season ("spring",
// "summer", "autumn", "winter"). Moved by its transform, it carries its riders exactly.
PrefabBuild BuildObjectIsland(const PrefabContext& context);

// "ObjectCar": a polyline from the track's start to its end; the markers "start-point" and
// "end-point", the track "line", and the cart "truckle" at the start: a U-shaped bed (2.3
// long, layer Ground) with ObjectCarTruckle and the wheels "wheel-left" and
// "wheel-right". Without a polyline of two points there is no track: a problem of the map.
PrefabBuild BuildObjectCar(const PrefabContext& context);

}  // namespace bopli
