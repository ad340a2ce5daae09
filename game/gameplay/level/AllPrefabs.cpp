#include "game/gameplay/level/PrefabRegistry.h"
#include "game/gameplay/level/StructuralPrefabs.h"

namespace bopli {

void RegisterAllPrefabs(PrefabRegistry& registry) {
    registry.Register("Terrain", BuildTerrain);
    registry.Register("Border", BuildBorder);
    registry.Register("MapConfig", BuildMapConfig);
}

}  // namespace bopli
