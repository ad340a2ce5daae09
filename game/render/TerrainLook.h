#pragma once

#include "engine/core/Color.h"
#include "game/core/World.h"

namespace bopli {

// What is scattered inside solid ground: pebbles and strata, or bricks of a wall.
enum class TerrainDetail { Pebbles, Bricks };
// The small growths along the surface: blades of grass, lumps of snow, or none.
enum class TerrainTuft { Blades, Lumps, None };
// The props standing on the surface now and then.
enum class TerrainProp { Flower, Cactus, Pine, Crystal, Torch };

// How a world's ground looks (TerrainPainter): its fill, what lies in it, the surface along
// the edges that face upwards and what grows or stands on it.
struct TerrainLook {
    Color fillTop;  // at the outline's highest point
    Color fillDeep;
    TerrainDetail detail;
    Color detailColor;  // pebbles or bricks
    Color detailLight;  // their highlight
    Color strata;
    float pebbleShare;  // of the detail sites, those with a pebble or a brick
    float strataShare;  // and those with a stratum
    Color surface;      // along the top edges: grass, sand, snow, stone, slabs
    Color surfaceLight;
    float surfaceWidth;
    TerrainTuft tuft;
    Color tuftColor;
    TerrainProp prop;
    float propShare;   // of the sites along the surface
    float propHeight;  // the shortest prop's; the tallest are 1.4 times as tall
    float reach;       // how far above the outline the tallest prop may reach
};

const TerrainLook& TerrainLookOf(World world);

}  // namespace bopli
