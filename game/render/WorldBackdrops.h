#pragma once

#include "game/render/Backdrop.h"

// Each world's backdrop over the whole view, one file each.
namespace bopli::backdrop {

void PaintMeadow(DrawList& list, const View& view);  // blue sky, sun, clouds, green hills
void PaintCanyon(DrawList& list, const View& view);  // warm sky, low sun, layered red mesas
void PaintSnow(DrawList& list, const View& view);    // pale sky, snowy peaks, falling flakes
void PaintCaves(DrawList& list, const View& view);   // dark vault, stalactites, crystals
void PaintCastle(DrawList& list, const View& view);  // dusk sky, battlements, gears

}  // namespace bopli::backdrop
