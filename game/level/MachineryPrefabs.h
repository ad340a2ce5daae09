#pragma once

#include "game/level/PrefabContext.h"

namespace bopli {

// The puzzle machinery. Solid parts are on the Ground layer; the art is added by class
// (LevelArt). Points are the object's Tiled position; sizes come from its rectangle where
// one is drawn.

// "ObjectSwitch": a point at the lever's foot. A 2.4 x 2.2 trigger above it (the ball
// touching it makes this lever the master), "base", the "arm" (a light dynamic body on a
// hinge 0.1 above the foot, limits set by ObjectSwitch::InitDirection) with its "handle" knob
// (ObjectSwitchChild, the only part the ball can push), and the "icon".
PrefabBuild BuildObjectSwitch(const PrefabContext& context);
// "ObjectSwitchPress": a point on the ground. The "button" plate (tag "press", 1.6 wide)
// rests with its top 0.25 up and sinks to 0.1; a trigger strip above it.
PrefabBuild BuildObjectSwitchPress(const PrefabContext& context);
// "ObjectDoor": the doorway's rectangle (default 1 x 4). The blocking box and the mask cover
// it; the "door" slides up out of the mask; "frame" is drawn over the edges.
PrefabBuild BuildObjectDoor(const PrefabContext& context);
// "ObjectDoorKey": the doorway's rectangle (default 1 x 3.4) with a trigger 1 wider on each
// side, the halves "top" and "bot" (solid, masked to the doorway) and "frame".
PrefabBuild BuildObjectDoorKey(const PrefabContext& context);
// "ObjectElevator": a point at the bottom of the shaft, its width from the rectangle
// (default 3). The "floor" (ObjectElevatorFloor, tag "elevator", 0.4 thick, a ride strip on
// top) waits at local y 0.5, its top 0.7 above the point; at the top it is m_height - 0.4
// above it.
PrefabBuild BuildObjectElevator(const PrefabContext& context);
// "ObjectElevatorPath": the platform's rectangle (default 3 x 0.5), tag "elevator", with a
// ride strip on top.
PrefabBuild BuildObjectElevatorPath(const PrefabContext& context);
// "ObjectMirror": a point at the pivot; the "mirror" (a 1.6 x 0.16 solid bar tagged
// "mirror") turns about it; "mount" behind it.
PrefabBuild BuildObjectMirror(const PrefabContext& context);
// "ObjectLaserProjecter": a point; the beam leaves along the object's up direction (turn the
// object in Tiled to aim it). Its "beam" line is drawn in world space; the beam hits the
// Default, Ground, Physic and Platform layers unless m_layer says otherwise.
PrefabBuild BuildObjectLaserProjecter(const PrefabContext& context);
// "ObjectLaserReceiver": a point; a 0.8 x 0.8 solid box tagged "laser-receiver" and the
// "graphic" (skeleton "laser-receiver": "open", "close").
PrefabBuild BuildObjectLaserReceiver(const PrefabContext& context);

}  // namespace bopli
