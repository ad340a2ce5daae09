/*
 * Fits a row of spikes and a rail to the object's SizedSprite, or to 1 by 0.5 without one, and
 * sets the bounds at each paint so that they follow that size.
 */
#include "game/render/FlaxPainter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/objects/SizedSprite.h"
#include "game/render/ArtStyle.h"
#include "game/render/SortingLayers.h"
#include "game/render/SpikeArt.h"

namespace bopli {

namespace {
constexpr Color kFlaxRail = Color::Hex(0x4A4060);
constexpr float kRailHeight = 0.12f;
constexpr float kSpikeWidth = 0.32f;
}  // namespace

FlaxPainter::FlaxPainter() {
    SetSorting(SortingLayers::Objects, 5);
}

void FlaxPainter::Paint(DrawList& list, const RenderContext&) {
    const auto* sprite = gameObject().GetComponent<SizedSprite>();
    const Vector2 size = sprite ? sprite->size : Vector2{1, 0.5f};
    const float half = size.x / 2;
    SetLocalBounds({-half - 0.1f, -0.1f, size.x + 0.2f, size.y + 0.2f});
    // A strip 1 wide gets 3 spikes, as 3.125 is cut to a whole number; a very narrow one still
    // gets one.
    const int count = std::max(1, static_cast<int>(size.x / kSpikeWidth));
    SpikeArt::Row(list, {-half, kRailHeight}, {half, kRailHeight}, count, size.y - kRailHeight);
    art::Shape(list, art::RoundedRectPoints({-half, 0, size.x, kRailHeight}, 0.05f), kFlaxRail,
               false);
}

}  // namespace bopli
