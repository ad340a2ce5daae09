#pragma once

#include "engine/core/Color.h"
#include "game/core/World.h"

namespace bopli {

// The main colours of a world's backdrop, which the home screen borrows for the next level's
// world: the sky (in the caves, the vault's air) from its top to its low part, and the far and
// near layers of its scenery.
struct WorldPalette {
    Color skyTop;
    Color skyLow;
    Color farTop;
    Color farBottom;
    Color nearTop;
    Color nearBottom;
};

const WorldPalette& PaletteOf(World world);

}  // namespace bopli
