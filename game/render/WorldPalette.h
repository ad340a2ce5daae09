#pragma once

#include "engine/core/Color.h"
#include "game/core/World.h"

namespace bopli {

// The main colours of a world: its backdrop's sky (in the caves, the vault's air) from its top
// to its low part and the far and near layers of its scenery; and for the home screen, when the
// next level is in the world, a lighter sky and hills (the home's dark counters stay readable
// on them) and a badge colour for white lettering.
struct WorldPalette {
    Color skyTop;
    Color skyLow;
    Color farTop;
    Color farBottom;
    Color nearTop;
    Color nearBottom;
    Color homeSky;
    Color homeSkyLow;
    Color homeFarHill;
    Color homeNearHill;
    Color badge;
};

const WorldPalette& PaletteOf(World world);

}  // namespace bopli
