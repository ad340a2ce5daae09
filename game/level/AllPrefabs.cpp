/*
 * Ties the name of each kind of level object to the function that builds it. The builders share
 * one form: they take a PrefabContext and return a PrefabBuild, so the registry can hold them
 * alike and a level can be put together from names alone. This is the one place where the prefab
 * headers meet; a new prefab needs its header included above and a line in the function below.
 */
#include "game/level/BallLevelPrefab.h"
#include "game/level/BossPrefabs.h"
#include "game/level/GoalPrefabs.h"
#include "game/level/HazardPrefabs.h"
#include "game/level/MachineryPrefabs.h"
#include "game/level/MonsterPrefabs.h"
#include "game/level/PickupPrefabs.h"
#include "game/level/PrefabRegistry.h"
#include "game/level/StructuralPrefabs.h"
#include "game/level/TerrainPrefabs.h"

namespace bopli {

void RegisterAllPrefabs(PrefabRegistry& registry) {
    // CheckHudBand compares map objects with the names "Terrain" and "Border" through its own
    // literals, taking the first as ground and the second as the camera's limits. Renaming either
    // here does not rename it there.
    registry.Register("Terrain", BuildTerrain);
    registry.Register("Border", BuildBorder);
    registry.Register("Background", BuildBackground);
    registry.Register("MapConfig", BuildMapConfig);
    // The player's ball. "ObjectBall" further down is a different prefab, which the HUD check
    // counts among the pickups.
    registry.Register("Ball", BuildBallPrefab);
    registry.Register("ObjectHome", BuildObjectHome);
    registry.Register("ObjectSavePoint", BuildObjectSavePoint);
    registry.Register("ObjectLevel", BuildObjectLevel);
    registry.Register("ObjectHint", BuildObjectHint);
    registry.Register("ObjectZoomCamera", BuildObjectZoomCamera);
    // The names of the coin, star, keys, advert rewards and "ObjectBall" are repeated in
    // kPickupClasses of HudBandCheck.cpp. A new pickup registered here is not checked against the
    // HUD until it is added to that list too.
    registry.Register("ObjectCoin", BuildObjectCoin);
    registry.Register("ObjectStar", BuildObjectStar);
    registry.Register("ObjectKey", BuildObjectKey);
    registry.Register("ObjectKeySpecial", BuildObjectKeySpecial);
    registry.Register("ObjectAds", BuildObjectAds);
    registry.Register("ObjectAdsFree", BuildObjectAdsFree);
    registry.Register("ObjectAdsSkin", BuildObjectAdsSkin);
    registry.Register("ObjectBall", BuildObjectBall);
    registry.Register("ObjectCloud", BuildObjectCloud);
    registry.Register("ObjectSprings", BuildObjectSprings);
    registry.Register("ObjectBox", BuildObjectBox);
    registry.Register("ObjecPillar", BuildObjecPillar);
    registry.Register("ObjectFlax", BuildObjectFlax);
    registry.Register("ObjectFlaxFall", BuildObjectFlaxFall);
    registry.Register("ObjectTeleport", BuildObjectTeleport);
    registry.Register("ObjectSwitch", BuildObjectSwitch);
    registry.Register("ObjectSwitchPress", BuildObjectSwitchPress);
    registry.Register("ObjectDoor", BuildObjectDoor);
    registry.Register("ObjectDoorKey", BuildObjectDoorKey);
    registry.Register("ObjectElevator", BuildObjectElevator);
    registry.Register("ObjectElevatorPath", BuildObjectElevatorPath);
    registry.Register("ObjectMirror", BuildObjectMirror);
    registry.Register("ObjectLaserProjecter", BuildObjectLaserProjecter);
    registry.Register("ObjectLaserReceiver", BuildObjectLaserReceiver);
    registry.Register("ObjectMonsterFly1", BuildObjectMonsterFly1);
    registry.Register("ObjectMonsterFly2", BuildObjectMonsterFly2);
    registry.Register("ObjectMonsterFly3", BuildObjectMonsterFly3);
    registry.Register("ObjectMonsterFire", BuildObjectMonsterFire);
    registry.Register("ObjectMonsterMoveFlat", BuildObjectMonsterMoveFlat);
    registry.Register("ObjectMonsterMoveUpDown", BuildObjectMonsterMoveUpDown);
    registry.Register("ObjectMonsterFollow", BuildObjectMonsterFollow);
    registry.Register("ObjectMonsterStatic", BuildObjectMonsterStatic);
    registry.Register("ObjectSaw", BuildObjectSaw);
    registry.Register("ObjectMace", BuildObjectMace);
    registry.Register("ObjectIsland", BuildObjectIsland);
    registry.Register("ObjectCar", BuildObjectCar);
    // The two bosses come from one template but need separate entries, since each has its own
    // component type, measurements and skeleton, and the second gets a bullet and a landing marker
    // besides.
    registry.Register("ObjectBoss1", BuildObjectBoss1);
    registry.Register("ObjectBoss2", BuildObjectBoss2);
}

}  // namespace bopli
