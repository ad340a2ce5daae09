/*
 * Draws a fixed shape in local units, the spike first and then the cap over its base at y 0.25, so
 * the join is hidden.
 */
#include "game/render/FlaxFallPainter.h"

#include "game/render/ArtStyle.h"
#include "game/render/SortingLayers.h"
#include "game/render/SpikeArt.h"

namespace bopli {

namespace {
constexpr Color kRock = Color::Hex(0x8C7AA8);
}  // namespace

FlaxFallPainter::FlaxFallPainter() {
    SetSorting(SortingLayers::Objects, 5);
    // Spans y -0.7 to 0.6, which leaves 0.1 beyond the tip and the cap.
    SetLocalBounds({-0.5f, -0.7f, 1, 1.3f});
}

void FlaxFallPainter::Paint(DrawList& list, const RenderContext&) {
    SpikeArt::Spike(list, {0, 0.25f}, 0.5f, {0, -0.6f});
    const auto cap = art::EllipsePoints({0, 0.3f}, {0.42f, 0.2f}, 20);
    art::Shape(list, cap, kRock);
    art::Gloss(list, {-0.15f, 0.38f}, {0.1f, 0.04f}, 0.35f);
}

}  // namespace bopli
