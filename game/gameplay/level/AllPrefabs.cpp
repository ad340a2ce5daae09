/*
 * Fills the prefab registry by pairing a text key with the function that builds the matching
 * object. Nothing is built at this point: the functions themselves are handed over, and whoever
 * holds the registry can then reach a builder by its key. The calls run straight through with no
 * branches, and they all go to the registry passed in.
 */
#include "game/gameplay/level/BallLevelPrefab.h"
#include "game/gameplay/level/PrefabRegistry.h"
#include "game/gameplay/level/StructuralPrefabs.h"
#include "game/objects/GoalPrefabs.h"
#include "game/objects/PickupPrefabs.h"
#include "game/objects/TerrainPrefabs.h"

namespace bopli {

// The strings are lookup keys, so a key has to be spelled here just as the asking side spells it;
// ObjecPillar, for example, is registered under that exact spelling.
void RegisterAllPrefabs(PrefabRegistry& registry) {
    registry.Register("Terrain", BuildTerrain);
    registry.Register("Border", BuildBorder);
    registry.Register("Background", BuildBackground);
    registry.Register("MapConfig", BuildMapConfig);
    registry.Register("Ball", BuildBallPrefab);
    registry.Register("ObjectHome", BuildObjectHome);
    registry.Register("ObjectSavePoint", BuildObjectSavePoint);
    registry.Register("ObjectLevel", BuildObjectLevel);
    registry.Register("ObjectHint", BuildObjectHint);
    registry.Register("ObjectZoomCamera", BuildObjectZoomCamera);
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
    registry.Register("ObjectIsland", BuildObjectIsland);
    registry.Register("ObjectCar", BuildObjectCar);
}

}  // namespace bopli
