/*
 * Draws the backdrop of the chosen world: the constructor sorts it into the background layer, and
 * Paint works out the local view once and hands it to that world's paint function.
 */
#include "game/render/BackgroundPainter.h"

#include "game/render/SortingLayers.h"
#include "game/render/WorldBackdrops.h"

namespace bopli {

// The height is defined in two headers; compilation stops if they drift apart, since the backdrops
// are laid out for kHalf.
static_assert(BackgroundPainter::kDesignHalfHeight == backdrop::kHalf);

BackgroundPainter::BackgroundPainter(World world) : m_world(world) {
    SetSorting(SortingLayers::Background, 0);
}

void BackgroundPainter::Paint(DrawList& list, const RenderContext& context) {
    const backdrop::View view = backdrop::LocalView(list, context);
    switch (m_world) {
        case World::Meadow:
            backdrop::PaintMeadow(list, view);
            break;
        case World::Canyon:
            backdrop::PaintCanyon(list, view);
            break;
        case World::Snow:
            backdrop::PaintSnow(list, view);
            break;
        case World::Caves:
            backdrop::PaintCaves(list, view);
            break;
        case World::Castle:
            backdrop::PaintCastle(list, view);
            break;
    }
}

}  // namespace bopli
